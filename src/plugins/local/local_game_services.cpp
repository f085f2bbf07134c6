/*
 * Acts as a game service for one local account, with its data in a store on disk and its lists and
 * notices drawn over the running scene. Signing in sets signed_in_, which the score, achievement
 * and list calls check together with store() before they touch any data. Results are mostly posted
 * through calls_, so the listener hears them after the request has returned. Store exceptions are
 * caught here and logged, so they do not reach the game.
 */
#include "plugins/local/local_game_services.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/registry.h"
#include "platform/resources/file_utils.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "plugins/local/list_overlay.h"
#include "plugins/local/local_services_store.h"
#include "plugins/local/unlock_banner.h"
#include "storage/sql_exceptions.h"

namespace plugins {

namespace {

constexpr const char* kSignInKey = "sign_in";

}  // namespace

LocalGameServices::LocalGameServices() = default;

LocalGameServices::~LocalGameServices() {
  // The scene may still hold these nodes, so dropping the references would not take them off the
  // screen. The list's close callback also captures this object.
  if (overlay_) overlay_->removeFromParent();
  if (banner_) banner_->removeFromParent();
}

void LocalGameServices::init() { store(); }

LocalServicesStore* LocalGameServices::store() {
  // The store is opened on first need and then kept. If opening throws, store_ stays null, so the
  // next call tries again and callers must check for null.
  if (store_) return store_.get();
  std::string path = platform::FileUtils::instance().writablePath() + kStoreFile;
  try {
    store_ = std::make_unique<LocalServicesStore>(path);
  } catch (const SqlDatabaseException& error) {
    game_log("game services: cannot open " + path + ": " + error.what());
  }
  return store_.get();
}

void LocalGameServices::signIn() {
  calls_.after(sign_in_seconds_, kSignInKey, [this] { finish_sign_in(); });
}

void LocalGameServices::finish_sign_in() {
  // store() is tried only when sign-in is set to succeed. If it cannot be opened, the answer is
  // kStatusFailed even though the outcome says Succeeds.
  if (outcome_ == SignInOutcome::Succeeds && store()) {
    // Set before the report, so a listener can submit scores or load achievements from inside the
    // callback.
    signed_in_ = true;
    report_status(kStatusConnected);
    return;
  }
  signed_in_ = false;
  report_status(outcome_ == SignInOutcome::Cancelled ? kStatusCancelled : kStatusFailed);
}

void LocalGameServices::signOut() {
  // Without this a pending sign-in would finish later and set signed_in_ again after the sign-out.
  calls_.cancel(kSignInKey);
  signed_in_ = false;
  calls_.post([this] { report_status(kStatusDisconnected); });
}

void LocalGameServices::report_status(int status) {
  if (listener_) listener_->onConnectionStatusChanged(status);
}

void LocalGameServices::submitScore(const std::string& leaderboard, long score) {
  if (!signed_in_ || !store()) return;
  try {
    store_->submitScore(leaderboard, score);
  } catch (const SqlDatabaseException& error) {
    game_log(std::string("game services: score not kept: ") + error.what());
    return;
  }
  // The listener gets the submitted score, not the stored best: with a best of 50, submitting 30
  // leaves 50 in the store and still reports 30.
  calls_.post([this, leaderboard, score] {
    if (listener_) listener_->onScoreSubmitted(leaderboard, score);
  });
}

void LocalGameServices::unlockAchievement(const std::string& name) {
  // The pointer leads into config_, so it serves only within this call. The posted callback
  // carries the name instead.
  const NamedId* achievement = config_.achievement(name);
  if (!signed_in_ || !achievement || !store()) return;
  bool newly = false;
  try {
    newly = store_->unlock(achievement->id);
  } catch (const SqlDatabaseException& error) {
    game_log(std::string("game services: achievement not kept: ") + error.what());
    return;
  }
  // Repeated unlocks show no notice, but the listener still hears of them, with newly false.
  if (newly) announce_unlock(name);
  calls_.post([this, name, newly] {
    if (listener_) listener_->onAchievementUnlocked(name, newly);
  });
}

void LocalGameServices::loadAchievements(bool force_reload) {
  (void)force_reload;  // the local list is always fresh
  // A failure is still answered, with an empty string instead of a JSON array, so a waiting caller
  // always gets a reply.
  bool succeeded = signed_in_ && store();
  std::string json;
  if (succeeded) {
    try {
      json = achievements_json();
    } catch (const SqlDatabaseException& error) {
      game_log(std::string("game services: achievements not read: ") + error.what());
      succeeded = false;
    }
  }
  calls_.post([this, succeeded, json] {
    if (listener_) listener_->onAchievementsLoaded(succeeded, json);
  });
}

std::string LocalGameServices::achievements_json() {
  // store_ is used without a check because loadAchievements() has already opened it. A read error
  // is thrown on to that caller.
  std::set<std::string> unlocked = store_->unlocked();
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartArray();
  for (const NamedId& achievement : config_.achievements) {
    writer.StartObject();
    writer.Key("id");
    writer.String(achievement.id.c_str(), rapidjson::SizeType(achievement.id.size()));
    writer.Key("state");
    // State 0 means unlocked and 1 means still locked.
    writer.Int(unlocked.count(achievement.id) ? 0 : 1);
    writer.EndObject();
  }
  writer.EndArray();
  return std::string(buffer.GetString(), buffer.GetSize());
}

void LocalGameServices::showLeaderboard(const std::string& name) {
  if (!signed_in_ || !store()) return;
  std::vector<std::string> lines;
  try {
    // The name is the store's key as it stands, so it must match the one given to submitScore().
    // The rows arrive best first.
    for (const auto& [account, score] : store_->scores(name)) lines.push_back(account + "   " + std::to_string(score));
  } catch (const SqlDatabaseException& error) {
    game_log(std::string("game services: leaderboard not read: ") + error.what());
    return;
  }
  if (lines.empty()) lines.push_back("No scores yet");
  open_list(name, lines);
}

void LocalGameServices::showAchievements() {
  if (!signed_in_ || !store()) return;
  std::set<std::string> unlocked;
  try {
    unlocked = store_->unlocked();
  } catch (const SqlDatabaseException& error) {
    game_log(std::string("game services: achievements not read: ") + error.what());
    return;
  }
  std::vector<std::string> lines;
  for (const NamedId& achievement : config_.achievements) {
    lines.push_back(achievement.name + (unlocked.count(achievement.id) ? "   unlocked" : "   locked"));
  }
  open_list("Achievements", lines);
}

UnlockBanner* LocalGameServices::banner() const {
  // banner_ keeps the node alive after it has removed itself or its scene was replaced, so the
  // parent shows whether it is still on screen.
  bool shown = banner_ && banner_->getParent() == platform::Director::getInstance()->getRunningScene();
  return shown ? banner_.get() : nullptr;
}

void LocalGameServices::announce_unlock(const std::string& name) {
  // A banner still on screen is reused so that its count goes on: a second unlock gives "2
  // achievements unlocked". Otherwise a new one starts from zero.
  if (!banner()) {
    if (banner_) banner_->removeFromParent();  // left behind on an earlier scene
    banner_ = UnlockBanner::create();
    if (!banner_ || !banner_->coverRunningScene()) {
      banner_.reset();
      return;
    }
  }
  banner_->announce(name);
}

void LocalGameServices::open_list(const std::string& title, const std::vector<std::string>& lines) {
  // The old list must close before the new one is stored, because its callback resets overlay_
  // whatever it holds by then.
  if (overlay_) overlay_->close();
  overlay_ = ListOverlay::create(title, lines, [this] { overlay_.reset(); });
  if (overlay_ && !overlay_->coverRunningScene()) {
    game_log("game services: no running scene to show the list over");
    // Keeps overlay() from returning a list that was never put on screen.
    overlay_.reset();
  }
}

}  // namespace plugins
