/*
 * Shows the splash picture and drives the second stage of start-up by two timers: the first loads
 * the remaining managers, the second opens the main menu, and a failed load ends the application
 * instead.
 */
#include "startup/splash_scene.h"

#include <new>

#include "app/game_scene_manager.h"
#include "app/main_application.h"
#include "base/registry.h"

SplashScene* SplashScene::create() { return created_scene(new (std::nothrow) SplashScene(), &SplashScene::set_up); }

bool SplashScene::set_up() {
  // base_init, not GameScene::init: the game engine does not exist yet.
  if (!base_init(kBackdropColour)) return false;
  setName("SplashScene");
  set_background_picture("splash.webp", node_area(this, 0.5f, 0.5f, 1.0f, 0.8f), ss_fit);
  return true;
}

int SplashScene::getID() const { return GE_SPLASH_SCENE; }

void SplashScene::onBecameRunningScene() {
  GameScene::onBecameRunningScene();
  // Checks both stages: a second load would make every manager again and overwrite globals that
  // still hold a reference.
  if (isScheduled("load_resources") || isScheduled("start_the_game")) return;
  scheduleOnce([this](float dt) { load_resources(dt); }, kLoadDelay, "load_resources");
}

void SplashScene::load_resources(float) {
  if (!g_main_application) return;
  if (g_main_application->load_resources()) {
    // Scheduled only after the load has succeeded, so the menu never opens without the game
    // engine.
    scheduleOnce([this](float dt) { start_the_game(dt); }, kMenuDelay, "start_the_game");
  } else {
    g_main_application->doExit();
  }
}

void SplashScene::start_the_game(float) {
  if (GameSceneManager* scenes = get_scene_manager()) scenes->SwitchSceneForward(GE_MAIN_MENU_SCENE);
}
