/*
 * Connects the engine's service calls to the managers of the registry. Nothing is cached: the
 * registry is asked on each call.
 */
#include "game/engine_services.h"

#include "base/registry.h"
#include "services/game_ads_manager.h"
#include "services/game_services_manager.h"

namespace {

class RegistryServices : public EngineServices {
 public:
  void submit_score(int score) override {
    if (GameServicesManager* services = get_services_manager()) services->submit_score(score);
  }
  void check_for_achievement(bool guessed, int score, float word_time, float play_time, bool no_hints, bool all_hints,
                             unsigned clean_streak, unsigned first_association_streak) override {
    if (GameServicesManager* services = get_services_manager())
      services->check_for_achievement(guessed, score, word_time, play_time, no_hints, all_hints, clean_streak,
                                      first_association_streak);
  }
  void set_on_reward_received_handler(RewardHandler handler) override {
    // The handler is not kept here, so the ads manager must exist before one is registered.
    if (GameAdsManager* ads = get_ads_manager()) ads->set_on_reward_received_handler(std::move(handler));
  }
};

EngineServices& registryServices() {
  static RegistryServices registry;
  return registry;
}

}  // namespace

// Takes the function and not an object, which allows constant initialisation; the object is made
// on the first call.
constinit platform::Current<EngineServices> EngineServices::inUse{registryServices};
