#pragma once
// Per-frame updates and keyed timers, advanced by the director.
// No wall-clock time: only the time the director is stepped by.
//
// Per-frame updates and keyed timers, advanced by the director each frame.
//
// Timers are keyed by (target, key); scheduling a key again replaces the
// old timer. A timer fires first once `delay` seconds have passed (without
// a delay: after one interval), then every `interval` seconds (0: every
// frame) for `repeat` more times (kRepeatForever: until unscheduled); a long
// frame fires it as often as the time covers. Time counts from the frame after scheduling, so a
// timer scheduled inside a frame never fires in that same frame. Callbacks
// may unschedule anything (themselves included) and schedule more.
//
// Order is deterministic: update callbacks by priority (lower first), then
// in the order they were scheduled; then timers in the order they were
// scheduled. Targets are retained while their callbacks run; a paused
// target's callbacks are held. Cancelled entries are swept at the end of the
// next update (or by unscheduleAll). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {

class Ref;

class Scheduler {
 public:
  static constexpr unsigned kRepeatForever = 0xffffffffu;
  using Callback = std::function<void(float dt)>;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void schedule(Callback callback, Ref* target, const std::string& key, float interval,
                unsigned repeat, float delay);
  void unschedule(const std::string& key, const Ref* target);
  bool isScheduled(const std::string& key, const Ref* target) const;

  void scheduleUpdate(Callback callback, Ref* target, int priority = 0);
  void unscheduleUpdate(const Ref* target);

  // Timers and the update callback of the target.
  void unscheduleAllForTarget(const Ref* target);
  void unscheduleAll();

  void pauseTarget(const Ref* target);
  void resumeTarget(const Ref* target);

  // One frame of dt seconds.
  void update(float dt);

 private:
  struct Timer;
  struct Updater;

  void removeTimer(Timer* timer);
  void advance(Timer& timer, float dt);
  void fire(Timer& timer, float dt);
  void setPaused(const Ref* target, bool paused);
  void insertUpdater(std::unique_ptr<Updater> updater);
  void compact();

  std::vector<std::unique_ptr<Timer>> timers_;
  std::map<std::pair<const Ref*, std::string>, Timer*> timer_index_;
  std::vector<std::unique_ptr<Updater>> updaters_;
  std::vector<std::unique_ptr<Updater>> pending_updaters_;  // added while updating
  std::unordered_set<const Ref*> paused_targets_;
  bool updating_ = false;
  bool has_removed_ = false;
};

}  // namespace platform
