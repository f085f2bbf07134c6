#pragma once
// Luck outside the game engine's word draws (game/game_random.h): where a
// firework bursts, how long it glows. One source for all of it, so tests
// script the luck instead of hoping for it.
//
//   float x = chance_between(0.1f, 0.9f);
//
//   ScriptedChance script({0.0f, 0.5f, 0.99f});   // in a test
//   platform::Current<ChanceSource>::Override in_use(ChanceSource::inUse, script);
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/base/current.h"

class ChanceSource {
 public:
  virtual ~ChanceSource() = default;
  // Uniform in [0, 1).
  virtual float uniform() = 0;

  // The source in use: the one set last, else one seeded at random.
  static platform::Current<ChanceSource> inUse;
};

// inUse's next draw, in [0, 1).
float chance_uniform();
// Uniform between `low` and `high` (either order).
float chance_between(float low, float high);

// Gives its values in turn, from the first again after the last; each is
// held inside [0, 1). Without values it always gives 0.
class ScriptedChance : public ChanceSource {
 public:
  explicit ScriptedChance(std::vector<float> values) : values_(std::move(values)) {}
  float uniform() override;
  std::size_t draws() const { return draws_; }

 private:
  std::vector<float> values_;
  std::size_t draws_ = 0;
};
