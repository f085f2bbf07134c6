#pragma once
// What the game engine asks of the services: the leaderboard, the
// achievement rules and the rewarded video's payment.
//
// The default passes everything to the managers of the registry
// (get_services_manager(), get_ads_manager()) and skips a manager that does
// not exist yet. Tests set a RecordingEngineServices before creating the
// engine.
#include <functional>

#include "platform/base/current.h"

class EngineServices {
 public:
  using RewardHandler = std::function<void(double amount)>;

  virtual ~EngineServices() = default;

  virtual void submit_score(int score) = 0;
  virtual void check_for_achievement(bool guessed, int score, float word_time, float play_time, bool no_hints,
                                     bool all_hints, unsigned clean_streak, unsigned first_association_streak) = 0;
  // Called with the amount the ads plug-in reports after a rewarded video.
  virtual void set_on_reward_received_handler(RewardHandler handler) = 0;

  // The services in use: the ones set last, else those of the registry.
  // The caller keeps ownership of what it sets; nullptr returns to the default.
  static platform::Current<EngineServices> inUse;
  static EngineServices& current() { return inUse.get(); }
  static void setCurrent(EngineServices* services) { inUse.set(services); }
};
