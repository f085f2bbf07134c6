/*
 * Small value type whose operators return new vectors, with the compound assignments and distance
 * built on the basic operators.
 */
#pragma once
// A 2D point or vector in points, y up.
// No 3D; see vec3.h.
#include <cmath>

namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Dividing by zero does not trap; with IEEE floats it gives infinities or NaN.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) { return *this = *this + o; }
  Vec2& operator-=(const Vec2& o) { return *this = *this - o; }
  // Compares exactly, without tolerance, and a NaN component makes a vector unequal even to
  // itself.
  constexpr bool operator==(const Vec2&) const = default;

  // hypot avoids overflow in the intermediate squares.
  float length() const { return std::hypot(x, y); }
  float distance(const Vec2& o) const { return (*this - o).length(); }

  static constexpr Vec2 zero() { return {0, 0}; }
};

}  // namespace platform
