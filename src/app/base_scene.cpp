/*
 * Builds what the screens have in common: a filled rectangle behind their content and a listener
 * for released keys. A key goes from the listener through on_key_released to on_back_key, which
 * chooses between closing dialogs and going back. The frame-rate methods change cur_frame_rate
 * first and then have set_cur_frame_rate pass it to the director.
 */
#include "app/base_scene.h"

#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/runtime/director.h"
#include "platform/scene/draw_node.h"
#include "ui/node_area.h"

BaseScene::BaseScene(int fps) : cur_frame_rate(fps), normal_frame_rate(fps) {}

bool BaseScene::base_init(const platform::Color4B& colour) {
  if (!platform::Scene::init()) return false;
  auto* backdrop = platform::DrawNode::create(2);
  if (!backdrop) return false;
  backdrop->setName("backdrop");
  // At -2 the backdrop lies behind the background picture of a GameScene, which uses -1.
  addChild(backdrop, kBackdropZOrder);
  platform::Rect screen = node_area(this, 0, 0, 1, 1, 0, 0).covered_rect();
  const platform::Vec2 corners[] = {{screen.getMinX(), screen.getMinY()},
                                    {screen.getMaxX(), screen.getMinY()},
                                    {screen.getMaxX(), screen.getMaxY()},
                                    {screen.getMinX(), screen.getMaxY()}};
  platform::Color4F fill(colour);
  backdrop->drawPolygon(corners, 4, fill, 1, fill);

  auto* keys = platform::KeyboardListener::create();
  if (!keys) return false;
  keys->onKeyReleased = [this](platform::KeyCode key) { on_key_released(key); };
  platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  return true;
}

void BaseScene::on_key_released(int key) {
  // Backspace is the desktop's second back key; a listener in front (the
  // play screen's typing) may swallow it.
  if (key == platform::kKeyBack || key == platform::kKeyBackspace) on_back_key();
}

void BaseScene::on_back_key() {
  if (has_openned_dialogs()) {
    close_all_dialogs();
  } else if (GameSceneManager* scenes = get_scene_manager()) {
    scenes->SwitchSceneBack();
  }
}

void BaseScene::update_freeze_state(float dt) {
  // The sum stops growing once it reaches the limit, and the rate test below lets the director be
  // told once, not on every frame.
  if (freeze_time < kFreezeSeconds) freeze_time += dt;
  if (freeze_time >= kFreezeSeconds && cur_frame_rate != kFrozenFrameRate) {
    cur_frame_rate = kFrozenFrameRate;
    set_cur_frame_rate();
  }
}

void BaseScene::reset_freeze_state() {
  freeze_time = 0;
  // Cheap enough for every player action: the director is touched only if the rate had dropped.
  if (cur_frame_rate != normal_frame_rate) {
    cur_frame_rate = normal_frame_rate;
    set_cur_frame_rate();
  }
}

void BaseScene::set_cur_frame_rate() {
  platform::Director::getInstance()->setAnimationInterval(1.0f / float(cur_frame_rate));
}

void BaseScene::onBecameRunningScene() {
  platform::Scene::onBecameRunningScene();
  // Set even if this screen never slowed down, because the director's interval is shared and the
  // screen before may have left it at 0.1 s.
  cur_frame_rate = normal_frame_rate;
  set_cur_frame_rate();
}
