/*
 * Fills the table of creators from which AppDelegate makes its managers; nothing is created until
 * an entry is called.
 */
#include "startup/manager_factories.h"

#include "app/game_scene_manager.h"
#include "game/game_engine.h"
#include "managers/game_font_manager.h"
#include "managers/game_log_manager.h"
#include "managers/game_sound_manager.h"
#include "services/game_ads_manager.h"
#include "services/game_services_manager.h"
#include "startup/scene_table.h"
#include "storage/db.h"
#include "text/game_string_manager.h"

ManagerFactories ManagerFactories::defaults() {
  // Returned by value, so a caller can replace entries in its own copy before handing it to
  // AppDelegate.
  ManagerFactories made;
  made.strings = &GameStringManager::create;
  made.db = &DB::create;
  made.log = &GameLogManager::create;
  // Wrapped in a lambda because this create() takes the scene table, while the entry takes no
  // arguments.
  made.scenes = [] { return GameSceneManager::create(game_scene_table()); };
  made.fonts = &GameFontManager::create;
  made.sounds = &GameSoundManager::create;
  made.ads = &GameAdsManager::create;
  made.services = &GameServicesManager::create;
  made.engine = &GameEngine::create;
  return made;
}
