#pragma once
// The game's screens. A screen answers its own id from getID(); the scene
// manager creates the screen for an id and keeps the ids of the way back.
enum ge_gleamtide_scene_names : int {
  GE_MAIN_MENU_SCENE = 0,    // MainMenuScene
  GE_PLAY_SCENE = 1,         // PlayScene
  GE_SETTINGS_SCENE = 2,     // SettingsScene
  GE_ABOUT_SCENE = 3,        // AboutScene
  GE_OTHER_GAMES_SCENE = 4,  // OtherGamesScene
  GE_GIFT_SCENE = 5,         // GiftScene
  GE_FINAL_SCENE = 6,        // FinalScene
  GE_DEMO_SCENE = 7,         // DemoScene
  GE_SPLASH_SCENE = 8,       // SplashScene: the only one not kept in the history
};

inline constexpr int kSceneCount = 9;
