#pragma once
// The base of every screen: a plain coloured backdrop, the device's back
// key, a power-saving frame rate and the receivers of the game-wide
// broadcasts of the scene manager.
//
// The back key (Esc, and Backspace where no child listener takes it first)
// closes the open dialog when there is one, else leaves the screen through
// the scene manager's SwitchSceneBack. Key presses and other keys are
// ignored.
//
// Frame rate: a screen runs at the rate it gives the constructor, applied
// when it becomes the running scene. A screen that wants power saving calls
// update_freeze_state every frame and reset_freeze_state when the player
// acts; after 15 s without a reset it drops to 10 frames per second.
#include <functional>
#include <utility>

#include "platform/base/color.h"
#include "platform/scene/scene.h"

class BaseScene : public platform::Scene {
 public:
  static constexpr float kFreezeSeconds = 15;
  static constexpr int kFrozenFrameRate = 10;
  static constexpr int kBackdropZOrder = -2;

  explicit BaseScene(int fps);

  // The engine's scene set-up, the backdrop in `colour` over the whole
  // screen and the back-key listener; false when the engine's part fails.
  virtual bool base_init(const platform::Color4B& colour);
  virtual int getID() const = 0;
  virtual void update_locale() = 0;
  virtual void update_after_gift(int kind) = 0;
  virtual void update_after_reward() {}
  virtual void update_achievements() {}
  virtual bool has_openned_dialogs() { return false; }
  virtual void close_all_dialogs() {}
  virtual void onPause() {}
  virtual void onResume() {}
  virtual void update_freeze_state(float dt);
  virtual void reset_freeze_state();
  // The engine's animation interval becomes 1 ÷ cur_frame_rate.
  virtual void set_cur_frame_rate();

  // Applies the normal frame rate.
  void onBecameRunningScene() override;

  float get_freeze_time() const { return freeze_time; }
  int get_cur_frame_rate() const { return cur_frame_rate; }
  int get_normal_frame_rate() const { return normal_frame_rate; }

 protected:
  using platform::Scene::init;

  // The back key released: the open dialog closed, else SwitchSceneBack.
  virtual void on_back_key();

 private:
  void on_key_released(int key);

  float freeze_time = 0;
  int cur_frame_rate;
  int normal_frame_rate;
};

// The create() of a screen: `scene` comes from new (std::nothrow), `set_up`
// is its set-up (a member answering false when a part is missing, or a
// callable taking the scene). Answers the scene autoreleased, or null, the
// scene released, when either failed. Logs nothing: the set-up says why.
//
//   GiftScene* GiftScene::create() { return created_scene(new (std::nothrow) GiftScene(), &GiftScene::set_up); }
template <class Scene, class SetUp>
Scene* created_scene(Scene* scene, SetUp&& set_up) {
  if (!scene) return nullptr;
  if (!std::invoke(std::forward<SetUp>(set_up), scene)) {
    scene->release();
    return nullptr;
  }
  scene->autorelease();
  return scene;
}
