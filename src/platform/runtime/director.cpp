#include "platform/runtime/director.h"

#include <algorithm>

#include "platform/base/affine_transform.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/letterbox.h"
#include "platform/events/event_dispatcher.h"
#include "platform/render/renderer.h"
#include "platform/runtime/action_manager.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/scene.h"

namespace platform {

Director* Director::getInstance() {
  // Never destroyed: nodes released during exit still reach the scheduler.
  static Director* director = new Director();
  return director;
}

Director::Director()
    : scheduler_(new Scheduler()),
      action_manager_(new ActionManager()),
      event_dispatcher_(new EventDispatcher()) {}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (switching_) {
    // Asked from a hook of the switch under way: finish that one first.
    pending_scene_ = scene;
    return;
  }
  if (scene == running_scene_) return;
  switchTo(scene);
  while (pending_scene_) {
    RefPtr<Scene> next = std::move(pending_scene_);
    if (next.get() != running_scene_) switchTo(next.get());
  }
}

void Director::switchTo(Scene* scene) {
  switching_ = true;
  Scene* old = running_scene_;
  if (scene) scene->retain();
  running_scene_ = scene;
  if (old) {
    old->onStopRunningScene();
    old->onExit();
    old->cleanup();
    old->autorelease();  // a callback of the old scene may still be on the stack
  }
  if (scene) {
    scene->onEnter();
    scene->onBecameRunningScene();
  }
  switching_ = false;
}

void Director::setAnimationInterval(float seconds) {
  animation_interval_ = seconds;
  ++animation_interval_changes_;
}

Vec2 Director::convertFrameToWorld(const Vec2& pixel) const {
  return frameToDesign(pixel, frame_size_, design_size_);
}

void Director::step(float dt) {
  dt = std::max(0.0f, dt);  // a clock that went backwards is no time at all
  action_manager_->beginFrame();
  scheduler_->update(dt);
  action_manager_->update(dt);
  action_manager_->endFrame();
  runMainThreadTasks();
  render();
  AutoreleasePool::current().clear();
  ++total_frames_;
}

void Director::render() {
  if (!renderer_) return;
  renderer_->beginFrame(design_size_);
  if (running_scene_) running_scene_->visit(*renderer_, AffineTransform::identity());
  renderer_->endFrame();
}

void Director::runOnMainThread(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(tasks_mutex_);
  tasks_.push_back(std::move(task));
}

void Director::runMainThreadTasks() {
  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> lock(tasks_mutex_);
    tasks.swap(tasks_);
  }
  for (auto& task : tasks) task();
}

void Director::reset() {
  pending_scene_.reset();
  switchTo(nullptr);
  AutoreleasePool::current().clear();
  action_manager_->removeAllActions();
  scheduler_->unscheduleAll();
  event_dispatcher_->removeAllEventListeners();
  {
    std::lock_guard<std::mutex> lock(tasks_mutex_);
    tasks_.clear();
  }
  AutoreleasePool::current().clear();
  renderer_ = nullptr;
  animation_interval_ = 1.0f / 60;
  animation_interval_changes_ = 0;
  ended_ = false;
  animating_ = true;
  display_stats_ = false;
  design_size_ = {540, 960};
  frame_size_ = {540, 960};
  total_frames_ = 0;
}

}  // namespace platform
