#include "startup/scene_table.h"

#include "startup/placeholder_scene.h"
#include "startup/splash_scene.h"

const GameSceneTable& game_scene_table() {
  static const GameSceneTable table = {
      {{
          {GE_MAIN_MENU_SCENE, "MainMenuScene", &placeholder<GE_MAIN_MENU_SCENE>},
          {GE_PLAY_SCENE, "PlayScene", &placeholder<GE_PLAY_SCENE>},
          {GE_SETTINGS_SCENE, "SettingsScene", &placeholder<GE_SETTINGS_SCENE>},
          {GE_ABOUT_SCENE, "AboutScene", &placeholder<GE_ABOUT_SCENE>},
          {GE_OTHER_GAMES_SCENE, "OtherGamesScene", &placeholder<GE_OTHER_GAMES_SCENE>},
          {GE_GIFT_SCENE, "GiftScene", &placeholder<GE_GIFT_SCENE>},
          {GE_FINAL_SCENE, "FinalScene", &placeholder<GE_FINAL_SCENE>},
          {GE_DEMO_SCENE, "DemoScene", &placeholder<GE_DEMO_SCENE>},
          {GE_SPLASH_SCENE, "SplashScene", &screen<SplashScene>},
      }},
      // OtherGamesScene::create_scene_for_exit once the screen exists.
      &placeholder_exit_scene,
  };
  return table;
}
