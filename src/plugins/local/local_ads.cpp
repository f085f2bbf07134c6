/*
 * Plays a pretend rewarded video and reports its course to a listener. cache() and its timer take
 * a placement from Idle through Loading to Ready, and show() spends that readiness. show() then
 * starts a one-second tick that ends in finish_showing(), which hide() also reaches, without the
 * reward. A non-empty showing_ marks a video in progress, and calls_ carries the timers and posted
 * callbacks.
 */
#include "plugins/local/local_ads.h"

#include "base/registry.h"
#include "plugins/local/video_overlay.h"

namespace plugins {

namespace {

constexpr const char* kTickKey = "video_tick";

}  // namespace

LocalAds::LocalAds() = default;

LocalAds::~LocalAds() {
  if (overlay_) overlay_->removeFromParent();
}

void LocalAds::cache(const std::string& placement) {
  // A placement not seen before is inserted as Idle, because Idle is the enum's zero value.
  State& state = states_[placement];
  if (state != State::Idle) return;  // loading or loaded already
  state = State::Loading;
  calls_.after(load_seconds_, "load_" + placement, [this, placement] { finish_loading(placement); });
}

void LocalAds::finish_loading(const std::string& placement) {
  // online_ is read when the delay ends, so going offline during the load fails it. Returning to
  // Idle lets cache() try again.
  if (!online_) {
    states_[placement] = State::Idle;
    if (listener_) listener_->onAdFailedToReceive(placement, "offline");
    return;
  }
  states_[placement] = State::Ready;
  if (listener_) listener_->onAdReceived(placement);
}

bool LocalAds::isAvailable(const std::string& placement) {
  auto it = states_.find(placement);
  return online_ && it != states_.end() && it->second == State::Ready;
}

void LocalAds::show(const std::string& placement) {
  if (isShowing() || !isAvailable(placement)) {
    report_failure(placement, isShowing() ? "another video is playing" : "not ready");
    return;
  }
  states_[placement] = State::Idle;  // one show per load
  showing_ = placement;
  seconds_left_ = play_seconds_;
  const Placement* configured = config_.placement(placement);
  overlay_ = VideoOverlay::create(configured ? configured->unit : placement, seconds_left_);
  if (overlay_ && !overlay_->coverRunningScene()) game_log("ads: no running scene to show the video over");
  calls_.post([this, placement] {
    if (listener_) listener_->onAdWillPresent(placement);
  });
  calls_.every(1.0f, kTickKey, [this] { tick(); });
}

void LocalAds::tick() {
  // With 5 play seconds the ticks show 4, 3, 2 and 1, and the fifth reaches 0 and ends the video
  // with its reward.
  if (--seconds_left_ > 0) {
    if (overlay_) overlay_->setSecondsLeft(seconds_left_);
    return;
  }
  finish_showing(true);
}

void LocalAds::hide(const std::string& placement) {
  if (placement == showing_) finish_showing(false);
}

void LocalAds::finish_showing(bool rewarded) {
  calls_.cancel(kTickKey);
  // showing_ is cleared before the callbacks are posted, so a listener told of the dismissal
  // already finds isShowing() false.
  std::string placement = std::exchange(showing_, {});
  if (overlay_) overlay_->removeFromParent();
  overlay_.reset();
  const Placement* configured = config_.placement(placement);
  Placement reward = configured ? *configured : Placement{};
  calls_.post([this, placement, rewarded, reward] {
    if (listener_) listener_->onAdWillDismiss(placement);
    if (rewarded && listener_) listener_->onReward(placement, reward.currency, reward.amount);
    if (listener_) listener_->onAdDidDismiss(placement);
  });
}

void LocalAds::report_failure(const std::string& placement, const std::string& message) {
  calls_.post([this, placement, message] {
    if (listener_) listener_->onAdFailedToReceive(placement, message);
  });
}

}  // namespace plugins
