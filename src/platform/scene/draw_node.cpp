/*
 * Turns each shape into triangles when it is drawn and replays them every frame. Points and
 * colours are stored in node coordinates in two parallel lists, three entries to a triangle, and
 * shapes pile up in drawing order until clear(). draw() applies the transform, tint and opacity
 * afresh each time, so moving or fading the node needs no rebuilding.
 */
#include "platform/scene/draw_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/create.h"
#include "platform/render/renderer.h"
#include "platform/scene/sprite_quad.h"

namespace platform {
namespace {

// The normal points to the left of the direction: (0,0) to (10,0) gives (0,1). Equal points give
// zero, which avoids a division by zero.
Vec2 unitNormal(const Vec2& from, const Vec2& to) {
  Vec2 d = to - from;
  float length = d.length();
  return length > 0 ? Vec2(-d.y / length, d.x / length) : Vec2::zero();
}

// Offset of a border corner: along the bisector of the two edge normals,
// long enough to keep the band's width, capped at sharp corners.
Vec2 miter(const Vec2& n1, const Vec2& n2, float halfWidth) {
  Vec2 sum = n1 + n2;
  float length = sum.length();
  // Opposite normals, from an edge that doubles back, cancel out and leave no bisector to follow.
  if (length < 1e-4f) return n1 * halfWidth;
  Vec2 unit = sum / length;
  // At a right angle the cosine is about 0.707, so a half width of 1 gives an offset of about
  // 1.414. The floor of 0.25 limits the offset to four half widths.
  float cosine = unit.x * n1.x + unit.y * n1.y;
  return unit * (halfWidth / std::max(cosine, 0.25f));
}

// A shape's colour times the node's displayed colour and opacity.
Color4B shapeColor(const Color4F& c, const Color3B& tint, std::uint8_t opacity) {
  Color4B straight(c);
  // Adding 127 rounds to nearest: 200 times 128 gives 25727 / 255 = 100, and 255 times 255 stays
  // 255.
  auto times = [](std::uint8_t a, std::uint8_t b) { return std::uint8_t((a * b + 127) / 255); };
  return premultipliedColor({times(straight.r, tint.r), times(straight.g, tint.g),
                             times(straight.b, tint.b)},
                            times(straight.a, opacity));
}

}  // namespace

DrawNode* DrawNode::create(float lineWidth) { return createAndInit<DrawNode>(lineWidth); }

bool DrawNode::init(float lineWidth) {
  line_width_ = lineWidth;
  return Node::init();
}

// Points and colours must grow together, as draw() reads both with the same index.
void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
  points_.insert(points_.end(), {a, b, c});
  colors_.insert(colors_.end(), {color, color, color});
}

// The band reaches halfWidth to each side of the line. Its two triangles share the diagonal from +
// n to to - n; equal ends give no area.
void DrawNode::addBand(const Vec2& from, const Vec2& to, float halfWidth, const Color4F& color) {
  Vec2 n = unitNormal(from, to) * halfWidth;
  addTriangle(from - n, to - n, from + n, color);
  addTriangle(from + n, to - n, to + n, color);
}

// Covers the half circle from fromAngle to fromAngle + pi in eight slices of 22.5 degrees.
void DrawNode::addFan(const Vec2& centre, float radius, float fromAngle, const Color4F& color) {
  constexpr int kSteps = 8;  // a half circle
  for (int i = 0; i < kSteps; ++i) {
    float a0 = fromAngle + std::numbers::pi_v<float> * i / kSteps;
    float a1 = fromAngle + std::numbers::pi_v<float> * (i + 1) / kSteps;
    addTriangle(centre, centre + Vec2(std::cos(a0), std::sin(a0)) * radius,
                centre + Vec2(std::cos(a1), std::sin(a1)) * radius, color);
  }
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fill, float borderWidth,
                           const Color4F& borderColor) {
  if (!points || count < 3) return;
  // A fan around the first point: five points give the triangles 0-1-2, 0-2-3 and 0-3-4. This
  // fills convex outlines exactly; a dent may be covered over.
  for (int i = 1; i + 1 < count; ++i) addTriangle(points[0], points[i], points[i + 1], fill);
  if (borderWidth <= 0) return;
  std::vector<Vec2> offsets(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Adding count before the remainder keeps the index from going negative at i = 0.
    const Vec2& prev = points[(i + count - 1) % count];
    const Vec2& next = points[(i + 1) % count];
    offsets[size_t(i)] = miter(unitNormal(prev, points[i]), unitNormal(points[i], next),
                               borderWidth / 2);
  }
  for (int i = 0; i < count; ++i) {
    int j = (i + 1) % count;
    Vec2 a = points[i], b = points[j], oa = offsets[size_t(i)], ob = offsets[size_t(j)];
    // The border straddles the edge, half its width on each side. Neighbouring edges use the same
    // corner offsets, so they meet without a gap.
    addTriangle(a - oa, b - ob, a + oa, borderColor);
    addTriangle(a + oa, b - ob, b + ob, borderColor);
  }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination,
                           {origin.x, destination.y}};
  // The border width of 0 makes the last colour unused.
  drawPolygon(corners, 4, color, 0, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  if (radius <= 0) return;
  addBand(from, to, radius, color);
  Vec2 n = unitNormal(from, to);
  // For a segment along +x the normal's angle is pi/2, so the cap at the end sweeps -pi/2 to pi/2
  // and the one at the start pi/2 to 3pi/2. With equal ends the angle is 0 and the two halves form
  // a full dot.
  float angle = std::atan2(n.y, n.x);
  addFan(to, radius, angle - std::numbers::pi_v<float>, color);
  addFan(from, radius, angle, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  addBand(from, to, line_width_ / 2, color);
}

Rect DrawNode::getDrawnBounds() const {
  if (points_.empty()) return Rect();
  // Starting from a real point instead of zero keeps the origin out of the bounds of shapes that
  // lie away from it.
  Vec2 low = points_.front(), high = points_.front();
  for (const Vec2& p : points_) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void DrawNode::clear() {
  points_.clear();
  colors_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (points_.empty()) return;
  // Shared by every shape (drawing is main-thread only) and kept between
  // frames, so a steady frame allocates nothing here.
  static std::vector<Vertex2D> vertices;
  static std::vector<std::uint16_t> indices;
  vertices.clear();
  indices.clear();
  // The command points into the two vectors, which are cleared straight after, so the renderer
  // must be done with the data when submit() returns.
  auto submit = [&] {
    DrawCommand command;
    command.vertices = vertices.data();
    command.vertexCount = vertices.size();
    command.indices = indices.data();
    command.indexCount = indices.size();
    renderer.submit(command);
    vertices.clear();
    indices.clear();
  };
  for (size_t i = 0; i < points_.size(); ++i) {
    // Tested only at the start of a triangle, so none is split. A batch holds at most 65535
    // vertices, or 21845 triangles, and its highest index is 65534.
    if (vertices.size() + 3 > 65535 && i % 3 == 0) submit();  // 16-bit indices
    Vec2 world = nodeToWorld.apply(points_[i]);
    indices.push_back(std::uint16_t(vertices.size()));
    vertices.push_back({world.x, world.y, 0.5f, 0.5f,
                        shapeColor(colors_[i], getDisplayedColor(), getDisplayedOpacity())});
  }
  // There is something left to submit here, since a full batch goes out just before another vertex
  // is added.
  submit();
}

}  // namespace platform
