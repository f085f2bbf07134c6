/*
 * Defines the named colours and the conversions between byte and float channels, which all go
 * through one pair of helpers.
 */
#include "platform/base/color.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

std::uint8_t toByte(float f) {
  // Clamping comes first because a value outside 0..255 would wrap in the cast; 0.5 becomes 127.5
  // and rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
}

float toFloat(std::uint8_t b) { return static_cast<float>(b) / 255.0f; }

}  // namespace

// Constexpr constructors make these constants ready before any dynamic initialiser runs, so other
// static objects may copy them.
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::TRANSPARENT{0, 0, 0, 0};

const Color4F Color4F::WHITE{1, 1, 1, 1};
const Color4F Color4F::BLACK{0, 0, 0, 1};

Color4B::Color4B(const Color4F& c)
    : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

// Alpha is stored as given, without clamping.
Color4F::Color4F(const Color3B& c, float a_)
    : r(toFloat(c.r)), g(toFloat(c.g)), b(toFloat(c.b)), a(a_) {}

Color4F::Color4F(const Color4B& c)
    : r(toFloat(c.r)), g(toFloat(c.g)), b(toFloat(c.b)), a(toFloat(c.a)) {}

}  // namespace platform
