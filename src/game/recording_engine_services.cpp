/*
 * Appends each achievement check to a list in call order, and lets a test fire the kept reward
 * handler by hand, with the result telling whether there was one.
 */
#include "game/recording_engine_services.h"

void RecordingEngineServices::check_for_achievement(bool guessed, int score, float word_time, float play_time,
                                                    bool no_hints, bool all_hints, unsigned clean_streak,
                                                    unsigned first_association_streak) {
  checks.push_back({guessed, score, word_time, play_time, no_hints, all_hints, clean_streak, first_association_streak});
}

bool RecordingEngineServices::reward(double amount) {
  if (!reward_handler) return false;
  reward_handler(amount);
  return true;
}
