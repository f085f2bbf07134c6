#pragma once
// Layout without pixel coordinates: areas as fractions of a parent.
//
// A node_area is six numbers read off the parent's content size (W, H) when
// it is built: the anchor point of the child goes to (fx × W, fy × H), the
// area spans (fw × W, fh × H), and the child gets the anchor (ax, ay).
// add_node then positions, anchors and scales a node into it and adds it to
// the parent:
//
//   node_area area(dialog, 0.5f, 0.6f, 0.86f, 0.7f);   // anchor 0.5, 0.5
//   auto* icon = add_node(dialog, platform::Sprite::create(...), ss_fit, area, true);
//
// A container (dialog, panel) first takes its shape inside the area it is
// given with fit_area_with_aspect, so that add_node with ss_fit scales it by
// 1, and lays its own children out as fractions of itself.
//
// Fractions outside 0..1 place nodes outside the parent. A parent with no
// content size (or none at all) gives an area of zero position and size.
#include "platform/base/rect.h"
#include "platform/scene/node.h"

struct node_area {
  platform::Vec2 position;  // of the anchor point, in the parent's coordinates
  platform::Size size;      // in parent units
  platform::Vec2 anchor;    // fractions of the node's own size

  node_area(const platform::Node* parent, float fx, float fy, float fw, float fh, float ax = 0.5f, float ay = 0.5f);

  // The rectangle the area covers in the parent's coordinates.
  platform::Rect covered_rect() const;
};

// How a node is scaled into an area, with rx = area width ÷ node width and
// ry = area height ÷ node height (content sizes when the node is added).
enum ge_scene_scale_type {
  ss_fit = 0,      // min(rx, ry): the whole node inside the area
  ss_width = 1,    // rx
  ss_height = 2,   // ry
  ss_stretch = 3,  // x scale rx, y scale ry: covers the area exactly
  ss_fill = 4,     // max(rx, ry): covers the area, overflowing one way
};

// Scales `node` to `size` by the rule; other values count as ss_fit. A scale
// that would be infinite (a node without width or height) is not applied
// and is logged.
void scale_to_area(platform::Node* node, int scale_type, const platform::Size& size);

// In order: position and anchor from the area, visibility, scale_to_area,
// then added as a child of `parent`. Returns `node` with its own type, or
// nullptr when there is no node or no parent (a parent-less node is not
// kept).
template <class T>
T* add_node(platform::Node* parent, T* node, int scale_type, const node_area& area, bool visible) {
  if (!node || !parent) return nullptr;
  node->setPosition(area.position);
  node->setAnchorPoint(area.anchor);
  node->setVisible(visible);
  scale_to_area(node, scale_type, area.size);
  parent->addChild(node);
  return node;
}

// The container's content size becomes the largest rectangle of shape
// height ÷ width = aspect inside the area; position and anchor the area's.
void fit_area_with_aspect(platform::Node* container, const node_area& area, float aspect);
