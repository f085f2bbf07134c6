#pragma once
// The director: the one running scene and the frame loop around it.
// No scene transitions.
//
// step(dt) is one frame: timers and updates, actions, the tasks posted for
// the main thread, drawing of the running scene through the renderer (when
// one is set), and the draining of the autorelease pool. The window's loop
// calls it at the animation interval; tests call it by hand with exact
// times.
//
// runWithScene/replaceScene switch at once, without a transition: the old
// scene gets onStopRunningScene, onExit and cleanup and is released after
// the frame; the new one gets onEnter, then onBecameRunningScene. A switch
// asked for from one of those hooks follows once the current one is done.
//
// end() asks the program to stop (isEnded()); the loop then calls reset(),
// which takes the running scene down the same way and leaves the director
// as new. Tests call reset() before each case.
//
// Each step measures itself (getLastFrameStats): its logic up to the draw,
// the draw's submission until it returned, the renderer's GL calls and the
// nodes visited. With the statistics switch on, the overlay
// (scene/stats_overlay.h) shows the previous frame's figures over the
// scene; its own calls and nodes are not counted.
#include <functional>
#include <mutex>
#include <vector>

#include "platform/base/ref_ptr.h"
#include "platform/base/size.h"
#include "platform/base/vec2.h"
#include "platform/scene/stats_overlay.h"

namespace platform {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

class Director {
 public:
  static Director* getInstance();

  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_scene_; }

  void setAnimationInterval(float seconds);
  float getAnimationInterval() const { return animation_interval_; }
  // How often setAnimationInterval was called since the last reset.
  int getAnimationIntervalChanges() const { return animation_interval_changes_; }

  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  // The window's loop steps only while animating (the game stops it while
  // in the background). step() itself always runs.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // The statistics overlay, drawn over the running scene while on.
  void setDisplayStats(bool shown) { display_stats_ = shown; }
  bool isDisplayStats() const { return display_stats_; }
  const FrameStats& getLastFrameStats() const { return last_stats_; }
  StatsOverlay* getStatsOverlay() const { return stats_overlay_.get(); }  // null until first shown

  // The design resolution: the size of the world in points, all of it
  // visible (the window letterboxes it). getWinSize gives the same.
  void setDesignResolutionSize(const Size& size) { design_size_ = size; }
  const Size& getDesignResolutionSize() const { return design_size_; }
  const Size& getWinSize() const { return design_size_; }
  // The window's drawable size in pixels. The design is shown in it scaled
  // to fit with its aspect kept (base/letterbox.h).
  void setFrameSize(const Size& pixels) { frame_size_ = pixels; }
  const Size& getFrameSize() const { return frame_size_; }
  // A window position in pixels (origin top left) in world points.
  Vec2 convertFrameToWorld(const Vec2& pixel) const;

  void step(float dt);
  // Draws the running scene once through the renderer, with no time passing.
  void render();
  unsigned getTotalFrames() const { return total_frames_; }

  // Safe from any thread; runs inside the next step, in posting order.
  void runOnMainThread(std::function<void()> task);
  // Runs `task` at the end of this step, once the autorelease pool is
  // drained (from outside a step: at the end of the next one), so what a
  // scene switch left behind is gone by then. Main thread only.
  void runAfterFrame(std::function<void()> task);

  void setRenderer(Renderer* renderer) { renderer_ = renderer; }  // not owned
  Renderer* getRenderer() const { return renderer_; }
  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return action_manager_; }
  EventDispatcher* getEventDispatcher() const { return event_dispatcher_; }

  void reset();

 private:
  Director();
  void switchTo(Scene* scene);
  void runMainThreadTasks();
  // The scene's counts taken, then the overlay drawn over it.
  void drawStats(const FrameStats& previous);

  Scene* running_scene_ = nullptr;
  RefPtr<Scene> pending_scene_;  // asked for while switching
  bool switching_ = false;
  Scheduler* scheduler_;
  ActionManager* action_manager_;
  EventDispatcher* event_dispatcher_;
  Renderer* renderer_ = nullptr;
  float animation_interval_ = 1.0f / 60;
  int animation_interval_changes_ = 0;
  bool ended_ = false;
  bool animating_ = true;
  bool display_stats_ = false;
  FrameStats last_stats_;
  FrameStats frame_stats_;  // the frame under way
  RefPtr<StatsOverlay> stats_overlay_;
  Size design_size_{540, 960};
  Size frame_size_{540, 960};
  unsigned total_frames_ = 0;
  std::mutex tasks_mutex_;
  std::vector<std::function<void()>> tasks_;
  std::vector<std::function<void()>> after_frame_;
};

}  // namespace platform
