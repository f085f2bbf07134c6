/*
 * Composes, inverts and applies transforms with points as row vectors, so the transform applied
 * first stands on the left of the product.
 */
#include "platform/base/affine_transform.h"

#include <algorithm>

namespace platform {

AffineTransform AffineTransform::concat(const AffineTransform& t1, const AffineTransform& t2) {
  return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
          t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
          t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform AffineTransform::inverted() const {
  float det = a * d - b * c;
  // Only an exact zero falls back to identity; a tiny determinant still yields very large factors.
  if (det == 0) return identity();
  float k = 1.0f / det;
  // The translation is undone through the inverted linear part: scale 2 with tx 6 gives k 0.25, a
  // 0.5 and tx -3.
  return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect AffineTransform::apply(const Rect& r) const {
  // Rotation or negative scale can make any corner the extreme, so all four are mapped.
  Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                     apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
