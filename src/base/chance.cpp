/*
 * Draws luck through inUse, which starts out with random_chance, one generator seeded on its first
 * use, while ScriptedChance replays fixed values in its place.
 */
#include "base/chance.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Just below 1, so a held value never reaches the top of [0, 1).
constexpr float kBelowOne = 0.99999994f;

class RandomChance : public ChanceSource {
 public:
  RandomChance() : generator_(std::random_device{}()) {}
  // The float distribution can round up to exactly 1, hence the cap.
  float uniform() override { return std::min(distribution_(generator_), kBelowOne); }

 private:
  std::mt19937 generator_;
  std::uniform_real_distribution<float> distribution_{0.0f, 1.0f};
};

ChanceSource& random_chance() {
  static RandomChance chance;
  return chance;
}

}  // namespace

constinit platform::Current<ChanceSource> ChanceSource::inUse{random_chance};

float chance_uniform() { return ChanceSource::inUse.get().uniform(); }

float chance_between(float low, float high) { return low + (high - low) * chance_uniform(); }

float ScriptedChance::uniform() {
  // Returns before the modulo by zero, and does not count as a draw.
  if (values_.empty()) return 0;
  float value = values_[draws_++ % values_.size()];
  // NaN is tested for by itself because clamp would let it through.
  return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, kBelowOne);
}
