#pragma once
// The game's services manager: the 24 achievements (achievements.h), the
// two leaderboards ("leaderboard_ru", "leaderboard_en") and the rule engine
// the game engine calls for every guessed word and at the end of a game.
//
//   GameServicesManager* services = GameServicesManager::create();  // autoreleased
//   services->check_for_achievement(true, score, word_time, play_time,
//                                   no_hints, all_hints, clean, first);
#include <functional>
#include <string>

#include "services/services_manager.h"

class GameServicesManager : public ServicesManager {
 public:
  // The local date as "%d:%d:%d" of (years since 1900, month 0-11, day).
  using DayClock = std::function<std::string()>;

  // Autoreleased; null when the store is missing.
  static GameServicesManager* create();

  // Tables, then base_init.
  virtual bool init();

  // Tries the rules in their order and unlocks the first locked
  // achievement whose rule holds: one at most per call; true when one was.
  // Word rules apply only when `guessed` (false: the game has ended).
  virtual bool check_for_achievement(bool guessed, int score, float word_time, float play_time, bool no_hints,
                                     bool all_hints, unsigned clean_streak, unsigned first_association_streak);

  // Tests set a fixed date; the default reads the local clock.
  void set_day_clock(DayClock clock) { day_clock_ = std::move(clock); }
  static std::string local_day_number();

 protected:
  GameServicesManager();

 private:
  // The daily rule: true when 50 words were guessed since the day's start.
  bool check_daily_count(int score);

  std::string cur_day_;
  int cur_day_score_ = 0;
  DayClock day_clock_;
};
