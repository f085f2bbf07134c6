/*
 * Maps each scene id to its class name and creator, and supplies the separate creator for the exit
 * screen.
 */
#include "startup/scene_table.h"

#include "scenes/about_scene.h"
#include "scenes/demo_scene.h"
#include "scenes/final_scene.h"
#include "scenes/gift_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/other_games_scene.h"
#include "scenes/settings_scene.h"
#include "play/play_scene.h"
#include "startup/placeholder_scene.h"
#include "startup/splash_scene.h"

namespace {

// Adapts the exit variant of the other-games screen to the table's creator type; it needs the exit
// callback, which the row creators don't take.
BaseScene* exit_screen(std::function<void()> on_exit) {
  return OtherGamesScene::create_scene_for_exit(std::move(on_exit));
}

}  // namespace

const GameSceneTable& game_scene_table() {
  // Built on the first call and kept until the program ends, so callers may hold the reference. It
  // stores only function pointers: no screen is made here.
  static const GameSceneTable table = {
      {{
          {GE_MAIN_MENU_SCENE, "MainMenuScene", &screen<MainMenuScene>},
          {GE_PLAY_SCENE, "PlayScene", &screen<PlayScene>},
          {GE_SETTINGS_SCENE, "SettingsScene", &screen<SettingsScene>},
          {GE_ABOUT_SCENE, "AboutScene", &screen<AboutScene>},
          {GE_OTHER_GAMES_SCENE, "OtherGamesScene", &screen<OtherGamesScene>},
          {GE_GIFT_SCENE, "GiftScene", &screen<GiftScene>},
          {GE_FINAL_SCENE, "FinalScene", &screen<FinalScene>},
          {GE_DEMO_SCENE, "DemoScene", &screen<DemoScene>},
          {GE_SPLASH_SCENE, "SplashScene", &screen<SplashScene>},
      }},
      &exit_screen,
  };
  return table;
}
