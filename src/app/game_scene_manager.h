#pragma once
// The game's scene manager: the table of the nine screens, the sprite
// sheets each screen wants, and the two-step exit.
//
// The table comes from the layer above the screens (startup/scene_table.h),
// one row per id; the splash row is the only transient one.
//
// Sheets: a forward switch to any screen but the splash, and a back switch
// to the screen about to be shown, first load_spritesheets for it; both end
// by dropping the textures nothing uses any more.
//
// Exit: the first doExit() shows the exit screen (the other-games screen in
// exit mode, made by the table's exit creator) in a plain engine scene,
// outside the history and the entries, so no broadcast reaches it; the
// exit screen calls back when it is done, and that second doExit() ends the
// application. Later calls do nothing.
//
// The application makes the one manager at start-up; screens reach it
// through the registry:
//
//   get_scene_manager()->SwitchSceneForward(GE_PLAY_SCENE);   // base/registry.h
#include <array>
#include <functional>
#include <string>

#include "app/scene_manager.h"
#include "app/scene_names.h"

// The other-games screen in exit mode: it runs `on_exit` when it is done.
using ExitSceneCreator = BaseScene* (*)(std::function<void()> on_exit);

struct GameSceneRow {
  int id;
  const char* class_name;  // names the screen for the driver's tree
  SceneManager::SceneCreator creator;
};

struct GameSceneTable {
  std::array<GameSceneRow, kSceneCount> rows;  // in id order
  ExitSceneCreator exit_screen;
};

class GameSceneManager : public SceneManager {
 public:
  // Always a manager (autoreleased), unless memory runs out.
  static GameSceneManager* create(const GameSceneTable& table);

  bool init(const GameSceneTable& table);
  void SwitchSceneForward(int id) override;
  void SwitchSceneBack() override;
  void doExit() override;

  bool is_exit_screen_shown() const { return exit_screen_shown; }

 private:
  void show_exit_screen();

  bool exit_screen_shown = false;
  ExitSceneCreator exit_creator = nullptr;
};
