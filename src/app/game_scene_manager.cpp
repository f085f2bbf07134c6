#include "app/game_scene_manager.h"

#include <new>

#include "app/base_scene.h"
#include "app/spritesheets.h"
#include "base/registry.h"
#include "platform/resources/texture_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

namespace {

// The screen left goes with the frame's autorelease pool, its pictures with
// it: what only it showed is dropped again once that has drained.
void drop_unused_textures() {
  platform::TextureCache::instance().removeUnusedTextures();
  platform::Director::getInstance()->runAfterFrame([] { platform::TextureCache::instance().removeUnusedTextures(); });
}

}  // namespace

GameSceneManager* GameSceneManager::create(const GameSceneTable& table) {
  auto* manager = new (std::nothrow) GameSceneManager();
  if (!manager) return nullptr;
  if (!manager->init(table)) {
    manager->release();
    return nullptr;
  }
  manager->autorelease();
  return manager;
}

bool GameSceneManager::init(const GameSceneTable& table) {
  exit_screen_shown = false;
  base_init(g_main_application);
  entries.assign(kSceneCount, {});
  for (const GameSceneRow& row : table.rows) {
    if (row.id < 0 || row.id >= kSceneCount) continue;
    entries[row.id] = {nullptr, row.creator, row.id == GE_SPLASH_SCENE, row.class_name ? row.class_name : ""};
  }
  exit_creator = table.exit_screen;
  return true;
}

void GameSceneManager::SwitchSceneForward(int id) {
  if (id != GE_SPLASH_SCENE) load_spritesheets(ge_gleamtide_scene_names(id));
  SceneManager::SwitchSceneForward(id);
  drop_unused_textures();
}

void GameSceneManager::SwitchSceneBack() {
  if (history.size() >= 2) load_spritesheets(ge_gleamtide_scene_names(history[history.size() - 2]));
  SceneManager::SwitchSceneBack();
  drop_unused_textures();
}

void GameSceneManager::doExit() {
  if (exit_screen_shown) {
    SceneManager::doExit();
    return;
  }
  exit_screen_shown = true;
  show_exit_screen();
}

void GameSceneManager::show_exit_screen() {
  load_spritesheets(GE_OTHER_GAMES_SCENE);
  auto* scene = platform::Scene::create();
  // The manager outlives every screen: it is released after the director ends.
  BaseScene* screen = exit_creator ? exit_creator([this] { SceneManager::doExit(); }) : nullptr;
  if (!scene || !screen) {
    // Nothing to show: leave at once rather than stay on a dead screen.
    game_log("doExit: the exit screen could not be made");
    SceneManager::doExit();
    return;
  }
  if (screen->getName().empty()) screen->setName(entries[GE_OTHER_GAMES_SCENE].name);
  scene->addChild(screen);
  show(scene);
}
