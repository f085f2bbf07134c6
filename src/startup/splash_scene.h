#pragma once
// The first screen: the splash picture while the application makes the
// rest of its managers, then the main menu.
//
//   shown ──0.1 s──▶ load_resources ──1.0 s──▶ start_the_game (main menu)
//                         └─ failed: the application's doExit(), nothing else shown
//
// Timers: "load_resources" and "start_the_game", each once. The back key
// does nothing here: the history holds only the splash, and leaving it
// would show the exit screen before the game engine exists.
#include "app/game_scene.h"

class SplashScene : public GameScene {
 public:
  static constexpr int kFrameRate = 10;
  static constexpr float kLoadDelay = 0.1f;
  static constexpr float kMenuDelay = 1.0f;

  static SplashScene* create();

  SplashScene() : GameScene(kFrameRate) {}
  int getID() const override;
  void update_locale() override {}
  void update_after_gift(int) override {}
  void onBecameRunningScene() override;

  void load_resources(float dt);
  void start_the_game(float dt);

 protected:
  void on_back_key() override {}

 private:
  bool set_up();
};
