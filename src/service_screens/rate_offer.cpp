/*
 * Decides at the main menu whether to invite the player to rate the game, and carries out the
 * three answers. check_for_rate_dialog counts the launch, works out the time waited from dates
 * kept as decimal text, and opens the first dialog when all conditions hold. The answers write to
 * the same store that the next check reads: the do-not-show flag, the launch count and the start
 * of the wait. Store access goes through guarded calls with fallbacks chosen so that a failed read
 * does not lead to an offer.
 */
#include "service_screens/rate_offer.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "app/main_application.h"
#include "base/registry.h"
#include "base/wall_clock.h"
#include "managers/device_utils.h"
#include "platform/runtime/device.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "text/game_string_manager.h"

namespace {

std::string ms_text(uint64_t ms) { return std::to_string(ms); }

// Decimal milliseconds, leading blanks allowed, anything after the digits
// ignored; nothing when there are no digits or they overflow.
std::optional<uint64_t> read_ms(const std::string& text) {
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  uint64_t value = 0;
  // from_chars skips no blanks itself, hence the loop above, and takes no minus sign for an
  // unsigned value. "  12ab" gives 12; "abc", "-5" and an empty text give nothing.
  auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() + start) return std::nullopt;
  return value;
}

// A failed read looks like a row never written, so the caller falls back to the first-launch date.
std::string read_wait_start(DB& store) {
  return guarded_or("read rate_wait_start", std::string(), [&] {
    return store.getStringField(store.settings_connection(), DB_Base::kSettingsTable, kRateWaitStartKey);
  });
}

void restart_wait(DB& store, uint64_t now) {
  guarded("write rate_wait_start", [&] {
    store.updateStringField(store.settings_connection(), DB_Base::kSettingsTable, kRateWaitStartKey, ms_text(now));
  });
}

// The start of the waiting period, at the latest now.
uint64_t wait_start(DB& store, uint64_t now) {
  std::string text = read_wait_start(store);
  bool own_key = !text.empty();
  if (!own_key) {
    text = guarded_or("getDateFirstLaunch", std::string(), [&] { return store.getDateFirstLaunch(); });
    if (text.empty()) {
      guarded("updateDateFirstLaunch", [&] { store.updateDateFirstLaunch(ms_text(now).c_str()); });
      return now;
    }
  }
  // The result is never later than `now`, which lets the caller subtract it without unsigned
  // wrap-around.
  std::optional<uint64_t> start = read_ms(text);
  if (start && *start <= now) return *start;
  // A clock put back, or a damaged row: no time has passed, and the
  // period runs from now on, on the rate offer's own row only.
  if (!start) game_log("rate offer: unreadable date \"" + text + "\"; the waiting period starts again");
  restart_wait(store, now);
  return now;
}

void never_again() {
  if (DB* store = get_db_manager()) guarded("updateDoNotShowRateState", [&] { store->updateDoNotShowRateState(true); });
}

void rate_now() {
  // The flag is stored first, so the offer is settled even when no string manager is there to
  // supply the link.
  never_again();
  if (GameStringManager* strings = get_string_manager()) platform::Device::openURL(strings->getMarketLink());
}

void ask_later() {
  DB* store = get_db_manager();
  if (!store) return;
  restart_wait(*store, wall_clock_ms());
  // The check compares the count before adding the current launch, so after 0 it takes seven
  // counted launches, and the eighth may offer again.
  guarded("updateLaunchCount", [&] { store->updateLaunchCount(0); });
}

// Wraps an answer so that it first closes the scene's dialog.
rate_answer closing(DialogHost* scene, void (*answer)()) {
  return [scene, answer] {
    if (scene) scene->close_all_dialogs();
    answer();
  };
}

}  // namespace

rate_answers make_rate_answers(DialogHost* scene) {
  return {closing(scene, rate_now), closing(scene, ask_later), closing(scene, never_again)};
}

platform::Node* check_for_rate_dialog(GameScene* scene) {
  if (!g_check_for_rate_dialog || !scene || scene->has_openned_dialogs()) return nullptr;
  // Cleared before the store is consulted: whatever the outcome below, this run makes no second
  // check.
  g_check_for_rate_dialog = false;
  DB* store = get_db_manager();
  // A failed read counts as "do not show".
  if (!store || guarded_or("getDoNotShowRateState", true, [&] { return store->getDoNotShowRateState(); }))
    return nullptr;
  int launches = guarded_or("getLaunchCount", 0, [&] { return store->getLaunchCount(); });
  // Written before the conditions are tested, so launches that bring no offer count too.
  guarded("updateLaunchCount", [&] { store->updateLaunchCount(launches + 1); });
  uint64_t now = wall_clock_ms();
  uint64_t waited = now - wait_start(*store, now);
  // Six earlier launches are too few and seven are enough; a wait of exactly 259,200,000 ms
  // passes. The network is asked only when both hold.
  if (launches < kRateLaunchesBefore || waited < kRateWaitMs || !isInternetAvailable()) return nullptr;
  return show_dialog_rate(scene);
}
