#pragma once
// The bonus, settings, about and other-games screens under test, in the
// whole game (whole_game_fixture.h): the application delegate starts as on
// a device (phone or tablet frame, the device language) over the game's
// screen table, with a plain stand-in for the main menu that counts how
// often it is built. The test opens a screen from the menu and walks on by
// taps through the event dispatcher and stepped time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_scene.h"
#include "startup/manager_factories.h"
#include "storage/db.h"
#include "support/node_paths.h"
#include "support/whole_game_fixture.h"

namespace bonus_test {

using node_paths::find;
using node_paths::world_centre;
using whole_game::kPhone;
using whole_game::kTablet;

class BonusScenesTest : public whole_game::WholeGameTest {
 protected:
  void SetUp() override;

  // Starts the game (use_device() first for another device) and runs until
  // the menu stand-in shows.
  void start();
  // Forward to screen `id` from the one shown, then one frame.
  void open(int id);
  // A tap at the middle of the node at `path` below the shown screen, then
  // 0.1 s for the button's feedback; fails the test without such a node.
  void tap(const std::string& path);
  // A tap at the middle of the node at `path` below the open dialog.
  void tap_in_dialog(const std::string& path);
  // A tap at a world point, then 0.1 s.
  void tap_at(platform::Vec2 point);
  // A tap on the open dialog's button that reads `text` ("Yes", "OK").
  void tap_dialog_button(const std::string& text);
  // The back key, then one frame.
  void press_back();
  // Every text shown in the open dialog, joined by spaces; "" without one.
  std::string dialog_text() const;
  // The shown screen and a node below it.
  GameScene* screen() const;
  platform::Node* node(const std::string& path) const;
  // Achievements unlocked on the local list, by number.
  bool unlocked(std::size_t achievement) const;

  DB& store() const;
  GameEngine& engine() const;
  // How often the menu stand-in has been built.
  int menu_builds() const;

  // What start() makes the managers with; the scene manager's is replaced.
  ManagerFactories factories_ = ManagerFactories::defaults();
};

}  // namespace bonus_test
