/*
 * Switches screens by making the new one first and changing the history only once that has worked.
 * createScene marks the new screen live in its entry, leave_shown_screen clears the entry of the
 * old one, and show hands the wrapping scene to the director. The broadcasts follow the live
 * pointers, which own nothing, so an entry has to be cleared when its screen is left.
 */
#include "app/scene_manager.h"

#include "app/base_scene.h"
#include "app/main_application.h"
#include "base/registry.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

bool SceneManager::base_init(MainApplication* app) {
  application = app;
  return true;
}

void SceneManager::show(platform::Scene* scene) { platform::Director::getInstance()->replaceScene(scene); }

void SceneManager::SwitchSceneForward(int id) {
  // Made first, so a screen that cannot be made leaves the way back intact.
  platform::Scene* scene = createScene(id);
  if (!scene) return;
  // Has to run before the push below, since it takes the last id of the history for the screen
  // being left.
  leave_shown_screen(id, false);
  show(scene);
  // The screen's own id is stored and later used as an index into entries, so getID() must match
  // the screen's row.
  history.push_back(entries[id].scene->getID());
}

void SceneManager::leave_shown_screen(int next, bool drop) {
  // Saved because both ids may be equal: going from 4 to 4, clearing the old entry would also wipe
  // the new screen's pointer.
  BaseScene* next_screen = entries[next].scene;
  if (!history.empty()) {
    sm_entry& left = entries[history.back()];
    left.scene = nullptr;
    // From {8}, the transient splash, a switch to 0 leaves {0}; from {0} a switch to 1 gives {0,
    // 1}.
    if (drop || left.transient) history.pop_back();
  }
  entries[next].scene = next_screen;  // also when the screen left was one of its kind
}

int SceneManager::GetPrevSceneID() const { return history.empty() ? -1 : history.back(); }

void SceneManager::ReplaceScene(int id) {
  if (history.empty()) {
    SwitchSceneForward(id);
    return;
  }
  // The shown id is taken out first so the forward switch builds on the one below: {0, 1} replaced
  // by 2 becomes {0}, then {0, 2}. If 2 cannot be made, 1 and its live pointer are put back.
  int replaced = history.back();
  BaseScene* shown = entries[replaced].scene;
  entries[replaced].scene = nullptr;
  history.pop_back();
  SwitchSceneForward(id);
  // No entry was live during the switch: a live one now is the new screen.
  if (valid_id(id) && entries[id].scene) return;
  history.push_back(replaced);
  entries[replaced].scene = shown;
}

void SceneManager::SwitchSceneBack() {
  if (history.size() < 2) {
    if (!history.empty()) {
      // Nothing lies below, so the last screen stops receiving broadcasts before the exit begins.
      // The doExit call is virtual, and GameSceneManager answers it with its exit screen first.
      entries[history.back()].scene = nullptr;
      history.pop_back();
    }
    doExit();
    return;
  }
  int below = history[history.size() - 2];
  platform::Scene* scene = createScene(below);
  if (!scene) return;
  // The id below is already in the history, so dropping the last one is enough: {0, 1} becomes {0}
  // with no push.
  leave_shown_screen(below, true);
  show(scene);
}

void SceneManager::doExit() {
  if (!application) return;
  MainApplication* app = application;
  // Cleared before the call, so a second or nested doExit returns at the first test.
  application = nullptr;
  app->doExit();
}

platform::Scene* SceneManager::createScene(int id) {
  if (!valid_id(id) || !entries[id].creator) {
    game_log("createScene: no screen " + std::to_string(id));
    return nullptr;
  }
  sm_entry& entry = entries[id];
  auto* scene = platform::Scene::create();
  BaseScene* screen = entry.creator();
  if (!scene || !screen) {
    game_log("createScene: " + entry.name + " could not be made");
    return nullptr;
  }
  if (screen->getName().empty()) screen->setName(entry.name);
  scene->addChild(screen);
  // Set only after both parts exist, so a failed creation leaves the entry's earlier live pointer
  // alone.
  entry.scene = screen;
  return scene;
}

namespace {

template <class Call>
void for_each_live_screen(const std::vector<SceneManager::sm_entry>& entries, Call call) {
  // Copied first: a screen's answer may switch screens and change the table.
  std::vector<BaseScene*> live;
  for (const auto& entry : entries) {
    if (entry.scene) live.push_back(entry.scene);
  }
  for (BaseScene* screen : live) call(screen);
}

}  // namespace

void SceneManager::update_locale() {
  for_each_live_screen(entries, [](BaseScene* screen) { screen->update_locale(); });
}

void SceneManager::update_after_gift(int kind) {
  for_each_live_screen(entries, [kind](BaseScene* screen) { screen->update_after_gift(kind); });
}

void SceneManager::update_after_reward() {
  for_each_live_screen(entries, [](BaseScene* screen) { screen->update_after_reward(); });
}

void SceneManager::update_achievements() {
  for_each_live_screen(entries, [](BaseScene* screen) { screen->update_achievements(); });
}

BaseScene* get_running_screen() {
  platform::Scene* running = platform::Director::getInstance()->getRunningScene();
  if (!running) return nullptr;
  if (auto* screen = dynamic_cast<BaseScene*>(running)) return screen;
  // The wrapping puts a screen directly under the scene, so deeper nodes are not searched.
  for (platform::Node* child : running->getChildren()) {
    if (auto* screen = dynamic_cast<BaseScene*>(child)) return screen;
  }
  return nullptr;
}
