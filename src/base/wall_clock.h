#pragma once
// The time of day as the game reads it, in milliseconds since the epoch:
// the rate offer's waiting period, its "Later" answer, the fireworks.
//
//   uint64_t now = wall_clock_ms();
//
// Tests put a FixedWallClock in use for their lifetime, so no test needs a
// real date:
//
//   FixedWallClock clock(1'700'000'000'000);
//   platform::Current<WallClock>::Override in_use(WallClock::inUse, clock);
//   clock.advance(259'200'000);
#include <cstdint>

#include "platform/base/current.h"

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual uint64_t now_ms() = 0;

  // The clock in use: the one set last, else the system clock.
  static platform::Current<WallClock> inUse;
};

// inUse's reading.
uint64_t wall_clock_ms();

// Stands still until moved.
class FixedWallClock : public WallClock {
 public:
  explicit FixedWallClock(uint64_t ms) : ms_(ms) {}
  uint64_t now_ms() override { return ms_; }
  void set(uint64_t ms) { ms_ = ms; }
  void advance(uint64_t ms) { ms_ += ms; }

 private:
  uint64_t ms_;
};
