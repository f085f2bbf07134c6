#include "game/game_random.h"

#include <chrono>

GameRandom::GameRandom() { seed_from_clock(); }

GameRandom GameRandom::fixed(unsigned seed) {
  GameRandom random;
  random.generator_.seed(seed);
  random.fixed_ = true;
  return random;
}

void GameRandom::seed_from_clock() {
  if (fixed_) return;
  // Nanoseconds, not seconds: two words drawn within one second must not
  // get the same associations.
  auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  generator_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

unsigned GameRandom::below(unsigned n) {
  if (n == 0) return 0;
  return std::uniform_int_distribution<unsigned>(0, n - 1)(generator_);
}
