#pragma once
// A width and a height in points.
// No units beyond points; pixels are the renderer's.
namespace platform {

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr Size operator/(float s) const { return {width / s, height / s}; }
  constexpr bool operator==(const Size&) const = default;

  static constexpr Size zero() { return {0, 0}; }
};

}  // namespace platform
