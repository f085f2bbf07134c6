#pragma once
// Colours in bytes and in floats, and conversions between them.
// No colour spaces or blending; premultiplying is the renderer's.
//
// Colours: bytes per channel (Color3B, Color4B) and floats 0..1 (Color4F).
//
// Conversions between bytes and floats divide or multiply by 255, rounding
// to the nearest byte and clamping floats outside 0..1. None of them
// premultiplies: that is the renderer's business.
#include <cstdint>

namespace platform {

struct Color3B {
  std::uint8_t r = 0, g = 0, b = 0;

  constexpr Color3B() = default;
  constexpr Color3B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
  constexpr bool operator==(const Color3B&) const = default;

  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

struct Color4F;

struct Color4B {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color4B() = default;
  constexpr Color4B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
      : r(r_), g(g_), b(b_), a(a_) {}
  constexpr explicit Color4B(const Color3B& c, std::uint8_t a_ = 255)
      : r(c.r), g(c.g), b(c.b), a(a_) {}
  explicit Color4B(const Color4F& c);
  constexpr bool operator==(const Color4B&) const = default;

  constexpr Color3B rgb() const { return {r, g, b}; }

  static const Color4B WHITE, BLACK, TRANSPARENT;
};

struct Color4F {
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color4F() = default;
  constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  explicit Color4F(const Color3B& c, float a_ = 1.0f);
  explicit Color4F(const Color4B& c);
  constexpr bool operator==(const Color4F&) const = default;

  static const Color4F WHITE, BLACK;
};

}  // namespace platform
