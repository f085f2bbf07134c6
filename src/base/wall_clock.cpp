/*
 * Reads the time through a replaceable clock, the system's by default.
 */
#include "base/wall_clock.h"

#include <chrono>

namespace {

class SystemWallClock : public WallClock {
 public:
  uint64_t now_ms() override {
    auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
    // A system date before the epoch gives 0 instead of wrapping to a huge unsigned number.
    return ms > 0 ? static_cast<uint64_t>(ms) : 0;
  }
};

WallClock& system_clock() {
  static SystemWallClock clock;
  return clock;
}

}  // namespace

constinit platform::Current<WallClock> WallClock::inUse{system_clock};

uint64_t wall_clock_ms() { return WallClock::inUse.get().now_ms(); }
