/*
 * Keeps the achievement list and decides which achievement a guessed word or a finished game
 * unlocks. create needs the store; the constructor reads the saved day and its starting score, and
 * init fills the tables before base_init runs. check_for_achievement then walks a rule table in
 * order and stops at the first locked achievement whose rule holds. The daily rule also keeps
 * state, in memory and in the store, which it updates while being tested.
 */
#include "services/game_services_manager.h"

#include <ctime>
#include <new>

#include "base/registry.h"
#include "services/achievements.h"
#include "storage/db.h"
#include "storage/store_guard.h"

namespace {

// One row of the rule table: the achievement and whether its rule holds.
struct Rule {
  Achievements achievement;
  // True for rules about a guessed word; they are skipped when the call reports the end of a game.
  bool word_only;
  std::function<bool()> holds;
};

}  // namespace

GameServicesManager* GameServicesManager::create() {
  if (!get_db_manager()) return nullptr;
  auto* manager = new (std::nothrow) GameServicesManager();
  if (!manager) return nullptr;
  if (!manager->init()) {
    // The object starts with one reference, so release destroys it here; on success autorelease
    // hands that reference to the pool.
    manager->release();
    return nullptr;
  }
  manager->autorelease();
  return manager;
}

GameServicesManager::GameServicesManager() : day_clock_(&GameServicesManager::local_day_number) {
  if (DB* db = get_db_manager()) {
    // A failed read leaves the day empty, which matches no date, so the first daily check starts a
    // new day.
    cur_day_ = guarded_or("getCurDayNumber", std::string(), [db] { return db->getCurDayNumber(); });
    cur_day_score_ = guarded_or("getCurDayScore", 0, [db] { return db->getCurDayScore(); });
  }
}

bool GameServicesManager::init() {
  leaderboard_names_ = {"leaderboard_ru", "leaderboard_en"};
  // Entries are added in value order, so an achievement's enum value is its index; clearing first
  // keeps that true if init runs again.
  achievements_.clear();
  for (size_t value = 0; value < kAchievementsCount; ++value) {
    achievements_.push_back({achievement_internal_name(value), false});
  }
  return base_init();
}

std::string GameServicesManager::local_day_number() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // 5 March 2024 gives "124:2:5". The text is only compared for equality, so the missing zero
  // padding does no harm.
  return std::to_string(local.tm_year) + ":" + std::to_string(local.tm_mon) + ":" + std::to_string(local.tm_mday);
}

// Counts from a baseline, the score at the day's first check. With a baseline of 30, a score of 79
// is not enough and 80 is. A new day or a lower score moves the baseline and answers false. The
// store is used unchecked, so the caller must have made sure it exists.
bool GameServicesManager::check_daily_count(int score) {
  std::string today = day_clock_();
  DB* db = get_db_manager();
  if (today != cur_day_) {
    cur_day_ = today;
    cur_day_score_ = score;
    guarded("updateCurDayNumber", [&] { db->updateCurDayNumber(today.c_str()); });
    guarded("updateCurDayScore", [&] { db->updateCurDayScore(score); });
    return false;
  }
  if (score < cur_day_score_) {  // a new game has begun today
    cur_day_score_ = score;
    guarded("updateCurDayScore", [&] { db->updateCurDayScore(score); });
    return false;
  }
  return score - cur_day_score_ >= 50;
}

bool GameServicesManager::check_for_achievement(bool guessed, int score, float word_time, float play_time,
                                                bool no_hints, bool all_hints, unsigned clean_streak,
                                                unsigned first_association_streak) {
  DB* db = get_db_manager();
  if (!db) return false;
  auto finishes = [db] { return guarded_or("getFinishesCountState", 0, [db] { return db->getFinishesCountState(); }); };
  // Without a word base both counts are 0; that is not "all words".
  auto all_words_passed = [db] {
    return guarded_or("getWordsCount", false,
                      [db] { return db->getAllWordsCount() > 0 && db->getWordsCount() >= db->getAllWordsCount(); });
  };
  // The order decides which achievement comes first. A word guessed in 3.5 seconds meets both time
  // rules: ach_super_ace is tried first, and ach_ace has to wait for a later quick word. The
  // lambdas refer to this call's arguments, so the table must not outlive it.
  const Rule rules[] = {
      {ach_humanoid, true, [&] { return score >= 1; }},
      {ach_sergant, true, [&] { return score >= 10; }},
      {ach_major, true, [&] { return score >= 50; }},
      {ach_pilot, true, [&] { return score >= 100; }},
      {ach_navigator, true, [&] { return score >= 200; }},
      {ach_commander, true, [&] { return score >= 500; }},
      {ach_lord, true, [&] { return check_daily_count(score); }},
      {ach_admiral, false, [&] { return play_time > 3000; }},
      {ach_super_ace, true, [&] { return word_time <= 4.0f; }},
      {ach_ace, true, [&] { return word_time <= 5.0f; }},
      {ach_egghead, true, [&] { return no_hints; }},
      {ach_rambler, true, [&] { return all_hints; }},
      {ach_5nohints, true, [&] { return first_association_streak >= 5; }},
      {ach_10nohints, true, [&] { return first_association_streak >= 10; }},
      {ach_znatok, true, [&] { return clean_streak >= 5; }},
      {ach_mega_znatok, true, [&] { return clean_streak >= 10; }},
      {ach_round1, false, [&] { return finishes() > 0; }},
      {ach_round5, false, [&] { return finishes() >= 5; }},
      {ach_lingvist, true, [&] { return all_words_passed(); }},
  };
  for (const Rule& rule : rules) {
    // Tested before holds(), so an unlocked achievement costs no store query, and the daily
    // baseline moves only while ach_lord is locked.
    if ((rule.word_only && !guessed) || is_achievement_unlocked(rule.achievement)) continue;
    if (rule.holds()) {
      unlock_achievement(rule.achievement);
      return true;
    }
  }
  return false;
}
