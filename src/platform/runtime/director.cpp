/*
 * Runs the game frame by frame and switches scenes. Each step lets the scheduler and the actions
 * advance, runs the tasks posted by other threads, draws, empties the autorelease pool and finally
 * runs the after-frame tasks. The order matters: a scene replaced during the logic is only
 * autoreleased, so it outlives the callback that replaced it and goes when the pool is cleared
 * after drawing. The frame's figures are gathered in one record and published to another, which
 * the overlay shows a frame later.
 */
#include "platform/runtime/director.h"

#include <algorithm>
#include <chrono>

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
    // The slot is emptied before the switch starts, so a hook of this switch can leave another
    // request for the loop to pick up.
    RefPtr<Scene> next = std::move(pending_scene_);
    if (next.get() != running_scene_) switchTo(next.get());
  }
}

void Director::switchTo(Scene* scene) {
  switching_ = true;
  Scene* old = running_scene_;
  // The director keeps a raw pointer but owns one reference to the running scene: taken here,
  // given back by autorelease() once the scene is replaced.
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

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void Director::step(float dt) {
  auto began = std::chrono::steady_clock::now();
  // The clamped value is what both the scheduler and the actions receive.
  dt = std::max(0.0f, dt);  // a clock that went backwards is no time at all
  action_manager_->beginFrame();
  scheduler_->update(dt);
  action_manager_->update(dt);
  action_manager_->endFrame();
  runMainThreadTasks();
  frame_stats_ = {};
  frame_stats_.logicSeconds = secondsSince(began);
  auto drawing = std::chrono::steady_clock::now();
  render();
  frame_stats_.submissionSeconds = secondsSince(drawing);
  last_stats_ = frame_stats_;
  // Must follow render() and precede the after-frame tasks, which count on the released objects
  // being gone.
  AutoreleasePool::current().clear();
  std::vector<std::function<void()>> after;
  // Swapped out first, so a task that calls runAfterFrame() again is kept for the next step and
  // does not disturb this loop.
  after.swap(after_frame_);
  for (auto& task : after) task();
  ++total_frames_;
}

void Director::runAfterFrame(std::function<void()> task) { after_frame_.push_back(std::move(task)); }

void Director::render() {
  if (!renderer_) return;
  FrameStats previous = last_stats_;
  renderer_->beginFrame(design_size_);
  renderer_->resetVisits();
  if (running_scene_) running_scene_->visit(*renderer_, AffineTransform::identity());
  // Read before the overlay is visited, so its own nodes stay out of the count.
  frame_stats_.nodes = renderer_->visits();
  if (display_stats_) drawStats(previous);
  renderer_->endFrame();
  // With the overlay on, drawStats() has already taken the draw calls; reading them here would
  // include the overlay's.
  if (!display_stats_) frame_stats_.drawCalls = renderer_->drawCallsSoFar();
  // A frame drawn on its own (a screenshot, the driver) counts too.
  last_stats_.drawCalls = frame_stats_.drawCalls;
  last_stats_.nodes = frame_stats_.nodes;
}

void Director::drawStats(const FrameStats& previous) {
  frame_stats_.drawCalls = renderer_->drawCallsSoFar();  // ends the scene's last batch
  if (!stats_overlay_) stats_overlay_ = StatsOverlay::create();
  if (!stats_overlay_) return;
  stats_overlay_->show(previous, design_size_);
  stats_overlay_->visit(*renderer_, AffineTransform::identity());
}

void Director::runOnMainThread(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(tasks_mutex_);
  tasks_.push_back(std::move(task));
}

void Director::runMainThreadTasks() {
  std::vector<std::function<void()>> tasks;
  {
    // The lock covers only the swap. A task may therefore post another without deadlocking on the
    // mutex; that one runs in the next step.
    std::lock_guard<std::mutex> lock(tasks_mutex_);
    tasks.swap(tasks_);
  }
  for (auto& task : tasks) task();
}

void Director::reset() {
  pending_scene_.reset();
  // Called directly because replaceScene() ignores null. The pool is cleared right after, so the
  // scene's reference is dropped while its actions, timers and listeners can still be removed
  // normally.
  switchTo(nullptr);
  AutoreleasePool::current().clear();
  action_manager_->removeAllActions();
  scheduler_->unscheduleAll();
  event_dispatcher_->removeAllEventListeners();
  {
    std::lock_guard<std::mutex> lock(tasks_mutex_);
    tasks_.clear();
  }
  after_frame_.clear();
  // A second clearing, for objects autoreleased during the removals above.
  AutoreleasePool::current().clear();
  renderer_ = nullptr;
  animation_interval_ = 1.0f / 60;
  animation_interval_changes_ = 0;
  ended_ = false;
  animating_ = true;
  display_stats_ = false;
  last_stats_ = frame_stats_ = {};
  stats_overlay_.reset();
  design_size_ = {540, 960};
  frame_size_ = {540, 960};
  total_frames_ = 0;
}

}  // namespace platform
