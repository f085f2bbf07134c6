/*
 * Connects the unlock events of the services manager to the screen on show, and grants the
 * explorer's achievement from the stored visits. The listener holds a plain scene pointer, so a
 * scene that installs it must remove it on leaving.
 */
#include "scenes/notice_listener.h"

#include "app/scene_manager.h"
#include "base/registry.h"
#include "service_screens/achievements_dialog.h"
#include "services/achievements.h"
#include "services/game_services_manager.h"
#include "storage/db.h"
#include "storage/store_guard.h"

void install_notice_listener(GameScene* scene) {
  ServicesManager* services = get_services_manager();
  if (!services) return;
  services->set_onunlock_achievement_listener([scene](std::size_t achievement) {
    scene->close_all_dialogs();
    // Looked up after the closing, since that can replace the screen; `scene` is not used from
    // here on.
    auto* shown = dynamic_cast<GameScene*>(get_running_screen());
    if (!shown) return;
    show_achievement(shown, achievement, [shown] { shown->close_all_dialogs(); });
  });
}

void remove_notice_listener() {
  if (ServicesManager* services = get_services_manager()) services->set_onunlock_achievement_listener({});
}

void unlock_if_all_scenes_visited() {
  DB* store = get_db_manager();
  ServicesManager* services = get_services_manager();
  if (!store || !services) return;
  int visits = guarded_or("getScenesVisitsState", 0, [&] { return store->getScenesVisitsState(); });
  // Bits beyond the mask are ignored; 31 lacks bit 5 of 63 and grants nothing.
  if ((visits & GameScene::kAllScenesVisited) == GameScene::kAllScenesVisited)
    services->unlock_achievement(ach_researcher);
}
