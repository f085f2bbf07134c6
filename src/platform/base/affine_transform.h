#pragma once
// 2D affine transforms: concatenation, inversion, applying to points and rectangles.
// No 3D and no perspective.
//
// A 2D affine transform:  x' = a x + c y + tx,  y' = b x + d y + ty.
//
//   concat(first, then)   applies `first`, then `then`
//   inverted()            the undoing transform (identity if not invertible)
//   apply(rect)           the bounding box of the transformed corners
#include "platform/base/rect.h"

namespace platform {

struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

  static AffineTransform concat(const AffineTransform& first, const AffineTransform& then);
  AffineTransform inverted() const;

  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Sizes are vectors: no translation.
  Size apply(const Size& s) const {
    return {a * s.width + c * s.height, b * s.width + d * s.height};
  }
  Rect apply(const Rect& r) const;

  bool operator==(const AffineTransform&) const = default;
};

}  // namespace platform
