#pragma once
// The menu, final and tutorial screens under test, in the whole game
// (whole_game_fixture.h): the application delegate starts as on a device
// (phone or tablet frame, the device language), the splash hands over to
// the main menu, and the test walks on from there by taps through the
// event dispatcher and stepped time. The wall clock and the chance source
// are fixed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/base_scene.h"
#include "base/chance.h"
#include "base/wall_clock.h"
#include "support/node_paths.h"
#include "support/whole_game_fixture.h"

namespace menu_test {

using node_paths::find;
using node_paths::unnamed;
using node_paths::world_centre;
using whole_game::kPhone;
using whole_game::kTablet;

class MenuScenesTest : public whole_game::WholeGameTest {
 protected:
  void SetUp() override;

  // Starts the game (use_device() first for another device) and runs until
  // the main menu shows.
  void start() { start_at_menu(); }
  // A tap at the middle of the node at `path` below the shown screen, then
  // one frame; fails the test when there is no such node.
  void tap(const std::string& path);
  // The shown screen and a node below it.
  BaseScene* screen() const;
  platform::Node* node(const std::string& path) const;
  // Makes the shown screen anew, as a visit would.
  void rebuild();

  // A started game of the current language with `seconds` of it used.
  void play_for(float seconds);
  // Music and effects played since the last clear, by file name.
  std::vector<std::string> effects() const;
  std::vector<std::string> music() const;
  void clear_sound() { audio_.clear(); }

  FixedWallClock clock_{1'700'000'000'000};
  platform::Current<WallClock>::Override clock_in_use_{WallClock::inUse, clock_};
  ScriptedChance chance_{{0.5f}};
  platform::Current<ChanceSource>::Override chance_in_use_{ChanceSource::inUse, chance_};
};

}  // namespace menu_test
