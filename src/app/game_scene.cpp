/*
 * Adds a changing background, a single dialog and a visit record to the base screen. init stores
 * the engine's background index and the picture's area; change_background later compares with that
 * index and reuses the area, so init has to come first. Becoming the running scene leads to
 * record_visit, which reads the stored mask and writes it back with one more bit.
 */
#include "app/game_scene.h"

#include "base/registry.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/actions/spawn.h"
#include "storage/db.h"
#include "storage/store_guard.h"

namespace {

constexpr float kOldBackgroundGrowth = 1.3f;
constexpr float kNewBackgroundStart = 0.7f;

}  // namespace

GameScene::GameScene(int fps) : BaseScene(fps) {}

bool GameScene::init(std::function<void()> on_ready) {
  (void)on_ready;
  if (!base_init(kBackdropColour)) return false;
  GameEngine* engine = get_game_engine();
  if (!engine) return false;
  background_index = engine->get_cur_background();
  // The result is not checked: without a picture the screen still starts, on the plain backdrop.
  set_background_picture(GameEngine::get_background_name2(background_index),
                         node_area(this, 0.5f, 0.5f, 1.0f, 0.8f, 0.5f, 0.5f), ss_fill);
  return true;
}

platform::Sprite* GameScene::set_background_picture(const std::string& file, const node_area& area, int scale_type) {
  background_area = area;
  background = add_background_picture(file, scale_type);
  return background;
}

platform::Sprite* GameScene::add_background_picture(const std::string& file, int scale_type) {
  auto* picture = platform::Sprite::create(file);
  if (!add_node(this, picture, scale_type, background_area, true)) return nullptr;
  picture->setLocalZOrder(kBackgroundZOrder);
  picture->setName("background");
  return picture;
}

void GameScene::change_background() {
  GameEngine* engine = get_game_engine();
  if (!engine) return;
  GameEngine::back_grounds index = engine->get_cur_background();
  if (index == background_index) return;
  // Stored before the picture is made, so one that fails is not tried again until the index
  // changes.
  background_index = index;
  platform::Sprite* old_picture = background;
  background = add_background_picture(GameEngine::get_background_name2(index), ss_fill);
  if (old_picture) {
    // The old picture removes itself after the fade; background already points to the new one by
    // then.
    old_picture->runAction(platform::Sequence::create(
        platform::Spawn::create(
            platform::FadeOut::create(kBackgroundFadeSeconds),
            platform::ScaleTo::create(kBackgroundFadeSeconds, old_picture->getScale() * kOldBackgroundGrowth)),
        platform::RemoveSelf::create(true)));
  }
  if (background) {
    // The fitted scale is the end point of the growth. With 0.5 the new picture grows from 0.35 to
    // 0.5, while an old one at 0.5 grows to 0.65.
    float scale = background->getScale();
    background->setOpacity(0);
    background->setScale(kNewBackgroundStart * scale);
    background->runAction(platform::Spawn::create(platform::FadeIn::create(kBackgroundFadeSeconds),
                                                  platform::ScaleTo::create(kBackgroundFadeSeconds, scale)));
  }
}

void GameScene::add_dialog(platform::Node* new_dialog) {
  close_all_dialogs();
  if (!new_dialog) return;
  addChild(new_dialog);
  dialog = new_dialog;
}

void GameScene::close_all_dialogs() {
  if (!dialog) return;
  // Emptying the member first makes a nested call return at once, and the local reference keeps
  // the node alive until it is detached.
  platform::RefPtr<platform::Node> closing = std::move(dialog);
  closing->stopAllActions();
  closing->removeFromParent(true);
}

void GameScene::onBecameRunningScene() {
  BaseScene::onBecameRunningScene();
  record_visit();
}

void GameScene::record_visit() {
  DB* store = get_db_manager();
  if (!store) return;
  int id = getID();
  // The upper bound keeps the shift below within the positive range of a 32-bit int.
  if (id < 0 || id > 30) return;
  // The fallback is the full mask, so a failed read ends the method here instead of overwriting
  // visits that could not be read.
  int mask = guarded_or("getScenesVisitsState", kAllScenesVisited, [&] { return store->getScenesVisitsState(); });
  if ((mask & kAllScenesVisited) == kAllScenesVisited) return;
  // A mask of 5 (screens 0 and 2) and id 1 give 5 | 2 = 7.
  guarded("updateScenesVisitsState", [&] { store->updateScenesVisitsState(mask | (1 << id)); });
}
