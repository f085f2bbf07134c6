#pragma once
// Axis-aligned rectangles with the origin at the lower left.
// No rotated rectangles.
//
// An axis-aligned rectangle: origin is the lower-left corner (y up).
//
// Edges count as inside: containsPoint is true on the border, and two
// rectangles that share only an edge intersect.
#include "platform/base/size.h"
#include "platform/base/vec2.h"

namespace platform {

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
  constexpr bool operator==(const Rect&) const = default;

  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width / 2; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height / 2; }
  float getMaxY() const { return origin.y + size.height; }

  bool containsPoint(const Vec2& p) const;
  bool intersectsRect(const Rect& other) const;
  // The smallest rectangle holding both.
  Rect unionWithRect(const Rect& other) const;

  static constexpr Rect zero() { return {}; }
};

}  // namespace platform
