#pragma once
// The game engine's one source of chance: word draws and the choice and
// order of a word's associations.
//
// The engine reseeds it from the clock before every batch of words and
// every choice of associations; a fixed source ignores those reseeds, so
// tests and benchmarks see the same draws on every run.
//
//   GameRandom random = GameRandom::fixed(7);
//   unsigned i = random.below(n);   // uniform in 0 .. n-1
#include <random>

class GameRandom {
 public:
  // Seeded from the clock.
  GameRandom();
  static GameRandom fixed(unsigned seed);

  // A fresh seed from the high-resolution clock; nothing for a fixed source.
  void seed_from_clock();
  // Uniform in 0 .. n-1; 0 when n is 0.
  unsigned below(unsigned n);

 private:
  std::mt19937 generator_;
  bool fixed_ = false;
};
