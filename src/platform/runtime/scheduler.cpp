/*
 * Advances update callbacks and timers by the frame time. Both live in vectors kept in calling
 * order, and cancelling an entry only marks it, so callbacks may cancel or schedule while update()
 * walks the lists. compact() erases the marked entries once the walk is over and merges in the
 * updaters added meanwhile. The index finds timers by target and key but does not own them, so a
 * timer has to leave the index before it is swept.
 */
#include "platform/runtime/scheduler.h"

#include <algorithm>

#include "platform/actions/action.h"
#include "platform/base/log.h"
#include "platform/base/ref.h"

namespace platform {

// schedule() fills the fields up to repeats_left by position, so their order matters.
struct Scheduler::Timer {
  Callback callback;
  Ref* target;
  std::string key;
  double interval;
  double delay;
  unsigned repeats_left;  // calls after the next one
  double elapsed = 0;     // since the last call (or since scheduling)
  bool waiting = true;    // the first call is still due
  bool paused = false;
  bool removed = false;
};

struct Scheduler::Updater {
  Callback callback;
  Ref* target;
  int priority;
  bool paused = false;
  bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, float interval,
                         unsigned repeat, float delay) {
  if (!target || !callback) {
    log("Scheduler: timer \"%s\" without a target or callback; ignored", key.c_str());
    return;
  }
  // A replaced timer loses its place: the new one goes to the end of the order and counts from
  // zero.
  unschedule(key, target);
  auto timer = std::make_unique<Timer>(Timer{
      std::move(callback), target, key, std::max(0.0f, interval), std::max(0.0f, delay), repeat});
  // Pausing belongs to the target, not the entry, so a timer scheduled for a paused target starts
  // out held.
  timer->paused = paused_targets_.count(target) > 0;
  timer->waiting = timer->delay > 0;  // without a delay the first call comes after one interval
  timer_index_[{target, key}] = timer.get();
  timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
  auto it = timer_index_.find({target, key});
  if (it == timer_index_.end()) return;
  removeTimer(it->second);
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
  return timer_index_.count({target, key}) > 0;
}

void Scheduler::removeTimer(Timer* timer) {
  auto it = timer_index_.find({timer->target, timer->key});
  // Erased only if the entry points at this very timer, so a newer one under the same key stays
  // findable.
  if (it != timer_index_.end() && it->second == timer) timer_index_.erase(it);
  timer->removed = true;
  has_removed_ = true;
}

void Scheduler::scheduleUpdate(Callback callback, Ref* target, int priority) {
  if (!target || !callback) {
    log("Scheduler: update without a target or callback; ignored");
    return;
  }
  unscheduleUpdate(target);
  auto updater = std::make_unique<Updater>(Updater{std::move(callback), target, priority});
  updater->paused = paused_targets_.count(target) > 0;
  // Inserting by priority during the walk would shift the entries under its index, and one could
  // be called twice.
  if (updating_) {
    pending_updaters_.push_back(std::move(updater));
  } else {
    insertUpdater(std::move(updater));
  }
}

// With priorities 0, 0, 5 a new 0 lands at index 2, ahead of the 5.
void Scheduler::insertUpdater(std::unique_ptr<Updater> updater) {
  // Stable: after every updater of the same or a lower priority.
  auto at =
      std::upper_bound(updaters_.begin(), updaters_.end(), updater->priority,
                       [](int p, const std::unique_ptr<Updater>& u) { return p < u->priority; });
  updaters_.insert(at, std::move(updater));
}

void Scheduler::unscheduleUpdate(const Ref* target) {
  // Both lists are searched, since an updater scheduled earlier in this frame may still be
  // pending.
  for (auto* list : {&updaters_, &pending_updaters_})
    for (auto& updater : *list)
      if (updater->target == target && !updater->removed) {
        updater->removed = true;
        has_removed_ = true;
      }
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
  // The map sorts by target, then key, and no key sorts before a default string, so this finds the
  // target's first timer.
  auto first = timer_index_.lower_bound({target, std::string()});
  // Collected first, because removeTimer() erases from the map being walked.
  std::vector<Timer*> doomed;
  for (auto it = first; it != timer_index_.end() && it->first.first == target; ++it)
    doomed.push_back(it->second);
  for (Timer* timer : doomed) removeTimer(timer);
  unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
  for (auto& timer : timers_) timer->removed = true;
  for (auto& updater : updaters_) updater->removed = true;
  for (auto& updater : pending_updaters_) updater->removed = true;
  timer_index_.clear();
  has_removed_ = true;
  // During an update the walk still refers to these entries, so the sweep is left to its end.
  if (!updating_) compact();
}

void Scheduler::pauseTarget(const Ref* target) { setPaused(target, true); }
void Scheduler::resumeTarget(const Ref* target) { setPaused(target, false); }

void Scheduler::setPaused(const Ref* target, bool paused) {
  if (paused) {
    // A target already in the requested state needs no pass over its entries.
    if (!paused_targets_.insert(target).second) return;
  } else if (paused_targets_.erase(target) == 0) {
    return;
  }
  auto first = timer_index_.lower_bound({target, std::string()});
  for (auto it = first; it != timer_index_.end() && it->first.first == target; ++it)
    it->second->paused = paused;
  for (auto* list : {&updaters_, &pending_updaters_})
    for (auto& updater : *list)
      if (updater->target == target) updater->paused = paused;
}

void Scheduler::update(float dt) {
  updating_ = true;
  for (std::size_t i = 0, n = updaters_.size(); i < n; ++i) {
    Updater& updater = *updaters_[i];
    if (updater.removed || updater.paused) continue;
    // The extra reference keeps the target alive if the callback lets go of it. The callback
    // object survives too, as unscheduling only marks the entry.
    updater.target->retain();
    updater.callback(dt);
    updater.target->release();
  }
  // The count is fixed beforehand, so timers appended by callbacks wait for the next frame. Each
  // timer is a separate heap object, so the reference holds even when the vector grows.
  for (std::size_t i = 0, n = timers_.size(); i < n; ++i) {
    Timer& timer = *timers_[i];
    if (!timer.removed && !timer.paused) advance(timer, dt);
  }
  updating_ = false;
  compact();
}

void Scheduler::advance(Timer& timer, float dt) {
  timer.elapsed += dt;
  for (;;) {
    // Interval 0.5 and a frame of 1.2 on a fresh timer without delay: it fires at 0.5 twice, and
    // the remaining 0.2 carries over. Each call receives the period it covers, not the frame time.
    double due = timer.waiting ? timer.delay : timer.interval;
    if (timer.elapsed + kTimeTolerance < due) return;
    // With interval 0 nothing is due to subtract, so the call gets all the time elapsed and the
    // count returns to zero.
    double passed = due > 0 ? due : timer.elapsed;
    // The tolerance lets a timer fire slightly early, which would leave a negative remainder.
    timer.elapsed = std::max(0.0, timer.elapsed - passed);
    timer.waiting = false;
    // Tested before counting down, so a repeat of 2 makes three calls: 2, 1, then 0 as the last.
    bool last = timer.repeats_left == 0;
    if (last) {
      removeTimer(&timer);  // before the call, so the callback may schedule the key again
    } else if (timer.repeats_left != kRepeatForever) {
      --timer.repeats_left;
    }
    fire(timer, static_cast<float>(passed));
    // A zero interval is always due and would loop forever, so it gets one call per frame. A timer
    // paused by its callback keeps its leftover time.
    if (timer.removed || timer.paused || timer.interval <= 0) return;
  }
}

void Scheduler::fire(Timer& timer, float dt) {
  timer.target->retain();
  timer.callback(dt);
  timer.target->release();
}

void Scheduler::compact() {
  // Runs before the sweep. Updaters cancelled while still pending are not inserted and vanish with
  // the clear.
  for (auto& updater : pending_updaters_)
    if (!updater->removed) insertUpdater(std::move(updater));
  pending_updaters_.clear();
  if (!has_removed_) return;
  std::erase_if(timers_, [](const auto& timer) { return timer->removed; });
  std::erase_if(updaters_, [](const auto& updater) { return updater->removed; });
  has_removed_ = false;
}

}  // namespace platform
