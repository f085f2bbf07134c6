/*
 * Wraps the director's scheduler so that each object owns a private set of keyed timers. All of
 * them hang on one target object made in the constructor, so equal keys in two DelayedCalls never
 * clash.
 */
#include "plugins/local/delayed_calls.h"

#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"

namespace plugins {

namespace {

// Only a key for the scheduler: timers belong to a (target, key) pair.
class TimerTarget : public platform::Ref {};

platform::Scheduler& scheduler() { return *platform::Director::getInstance()->getScheduler(); }

}  // namespace

DelayedCalls::DelayedCalls() {
  target_ = new TimerTarget;
  target_->release();  // the RefPtr holds the only reference
}

// Drops every waiting call at once, so none runs after its owner is gone.
DelayedCalls::~DelayedCalls() { scheduler().unscheduleAllForTarget(target_.get()); }

void DelayedCalls::after(float seconds, const std::string& key, std::function<void()> call) {
  scheduler().schedule([call = std::move(call)](float) { call(); }, target_.get(), key, 0, 0, seconds);
}

// The counter gives each post its own key (post_0, post_1), so one never replaces another.
void DelayedCalls::post(std::function<void()> call) { after(0, "post_" + std::to_string(posted_++), std::move(call)); }

void DelayedCalls::every(float seconds, const std::string& key, std::function<void()> call) {
  // The delay equals the interval, so the first call comes after `seconds`, not at once.
  scheduler().schedule([call = std::move(call)](float) { call(); }, target_.get(), key, seconds,
                       platform::Scheduler::kRepeatForever, seconds);
}

void DelayedCalls::cancel(const std::string& key) { scheduler().unschedule(key, target_.get()); }

bool DelayedCalls::isWaiting(const std::string& key) const { return scheduler().isScheduled(key, target_.get()); }

}  // namespace plugins
