// A node that draws coloured shapes: polygons, rectangles, segments, lines.
// No textures and no curves.
//
// A node that draws coloured shapes: filled polygons with a border, solid
// rectangles, segments with round ends, lines. Shapes accumulate until
// clear(). Points are in the node's content coordinates; colours are
// straight (not premultiplied) and are multiplied by the node's displayed
// colour and opacity when drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace platform {

class DrawNode : public Node {
 public:
  // Autoreleased. Lines are `lineWidth` points wide.
  static DrawNode* create(float lineWidth = 2);
  bool init(float lineWidth);

  // A polygon through `count` points (either winding), filled as a fan of
  // triangles from the first point: a convex one, or any whose first point
  // sees all of it, such as a sector of more than half a disc given centre
  // first. A border of `borderWidth` points is centred on its outline, none
  // when 0.
  void drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                   const Color4F& borderColor);
  // The rectangle spanned by two opposite corners.
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // A band `radius` on each side of the segment, with round ends.
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  // A band of the line width, square ends.
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  void clear();
  bool isEmpty() const { return points_.empty(); }
  // The smallest rectangle holding every shape drawn so far, in content
  // coordinates (borders and round ends included); empty when nothing is.
  Rect getDrawnBounds() const;

  void setLineWidth(float width) { line_width_ = width; }
  float getLineWidth() const { return line_width_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
  void addBand(const Vec2& from, const Vec2& to, float halfWidth, const Color4F& color);
  void addFan(const Vec2& centre, float radius, float fromAngle, const Color4F& color);

  float line_width_ = 2;
  std::vector<Vec2> points_;  // three per triangle
  std::vector<Color4F> colors_;
};

}  // namespace platform
