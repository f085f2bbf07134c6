#pragma once
// Engine services for tests: remembers every call and keeps the reward
// handler so a test can play the ads plug-in's reward notification.
#include <vector>

#include "game/engine_services.h"

class RecordingEngineServices : public EngineServices {
 public:
  struct AchievementCheck {
    bool guessed;
    int score;
    float word_time, play_time;
    bool no_hints, all_hints;
    unsigned clean_streak, first_association_streak;
  };

  void submit_score(int score) override { scores.push_back(score); }
  void check_for_achievement(bool guessed, int score, float word_time, float play_time, bool no_hints, bool all_hints,
                             unsigned clean_streak, unsigned first_association_streak) override;
  void set_on_reward_received_handler(RewardHandler handler) override { reward_handler = std::move(handler); }

  // What the ads plug-in's reward notification does; false without a handler.
  bool reward(double amount);

  std::vector<int> scores;
  std::vector<AchievementCheck> checks;
  RewardHandler reward_handler;
};
