/*
 * Turns position, anchor, size, scale and rotation into a matrix, and converts points between
 * node, parent and world with it. The setters only store a value and mark the matrix dirty;
 * getNodeToParentTransform() rebuilds it on the next read. An override of a setter must therefore
 * reach the base, or the old matrix stays in use. World matrices are not cached.
 */
#include <cmath>
#include <numbers>

#include "platform/scene/node.h"

namespace platform {

void Node::setPosition(const Vec2& position) {
  position_ = position;
  transform_dirty_ = true;
}

void Node::setPosition3D(const Vec3& position) {
  // Goes through the virtual setter so that overrides see the move; z is not part of the matrix.
  setPosition(position.xy());
  position_z_ = position.z;
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchor_ = anchor;
  transform_dirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchor_.x * content_size_.width, anchor_.y * content_size_.height};
}

void Node::setContentSize(const Size& size) {
  content_size_ = size;
  transform_dirty_ = true;
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
  setScaleX(scaleX);
  setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
  scale_x_ = scaleX;
  transform_dirty_ = true;
}

void Node::setScaleY(float scaleY) {
  scale_y_ = scaleY;
  transform_dirty_ = true;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  transform_dirty_ = true;
}

const AffineTransform& Node::getNodeToParentTransform() const {
  if (!transform_dirty_) return transform_;
  // Clockwise on a y-up screen: (x, y) -> (x cos + y sin, -x sin + y cos).
  float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
  float cosine = rotation_ == 0 ? 1.0f : std::cos(radians);
  float sine = rotation_ == 0 ? 0.0f : std::sin(radians);
  AffineTransform t;
  t.a = cosine * scale_x_;
  t.b = -sine * scale_x_;
  t.c = sine * scale_y_;
  t.d = cosine * scale_y_;
  Vec2 anchor = getAnchorPointInPoints();
  // Chosen so that the anchor lands on position_. With size 100x50, anchor (0.5, 0.5), scale 2, no
  // rotation and position (200, 100), the anchor is (50, 25) and the translation (100, 50); x then
  // maps to 2 * 50 + 100 = 200.
  t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
  transform_ = t;
  transform_dirty_ = false;
  return transform_;
}

AffineTransform Node::getParentToNodeTransform() const {
  return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // The node's own matrix applies first, then each ancestor's up to the root, so the cost grows
  // with depth.
  for (const Node* p = parent_; p; p = p->parent_)
    t = AffineTransform::concat(t, p->getNodeToParentTransform());
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().inverted();
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().apply(Rect(Vec2(), content_size_));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // With size 100x50 and a centred anchor, node point (60, 30) becomes (10, 5).
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

}  // namespace platform
