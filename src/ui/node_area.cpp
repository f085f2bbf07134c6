/*
 * Turns fractions of a parent's content size into an area, then scales or shapes nodes to it. The
 * area is a snapshot taken in the constructor, so a later resize of the parent does not move it.
 * add_node hands the area's size to scale_to_area, which changes a node's scale, while
 * fit_area_with_aspect changes a container's content size.
 */
#include "ui/node_area.h"

#include <algorithm>
#include <cmath>

#include "base/registry.h"

node_area::node_area(const platform::Node* parent, float fx, float fy, float fw, float fh, float ax, float ay)
    : anchor(ax, ay) {
  platform::Size parent_size = parent ? parent->getContentSize() : platform::Size::zero();
  position = platform::Vec2(fx * parent_size.width, fy * parent_size.height);
  size = platform::Size(fw * parent_size.width, fh * parent_size.height);
}

platform::Rect node_area::covered_rect() const {
  return platform::Rect(position.x - anchor.x * size.width, position.y - anchor.y * size.height, size.width,
                        size.height);
}

namespace {

struct Scale {
  float x, y;
};

Scale scale_for(int scale_type, float rx, float ry) {
  switch (scale_type) {
    case ss_width:
      return {rx, rx};
    case ss_height:
      return {ry, ry};
    case ss_stretch:
      return {rx, ry};
    case ss_fill: {
      float s = std::max(rx, ry);
      return {s, s};
    }
    default: {
      float s = std::min(rx, ry);
      return {s, s};
    }
  }
}

}  // namespace

void scale_to_area(platform::Node* node, int scale_type, const platform::Size& size) {
  const platform::Size& content = node->getContentSize();
  Scale s = scale_for(scale_type, size.width / content.width, size.height / content.height);
  // A zero content side makes a ratio infinite, or NaN for 0 / 0. Only the chosen scale counts:
  // ss_width passes with a zero height, since ry is not used.
  if (!std::isfinite(s.x) || !std::isfinite(s.y)) {
    game_log("scale_to_area: a node without content size is left unscaled");
    return;
  }
  if (scale_type == ss_stretch) {
    node->setScaleX(s.x);
    node->setScaleY(s.y);
  } else {
    node->setScale(s.x);
  }
}

void fit_area_with_aspect(platform::Node* container, const node_area& area, float aspect) {
  float w = area.size.width, h = area.size.height;
  // In a 400 by 300 area, aspect 0.5 gives 300 > 200, so the width limits and the result is 400 by
  // 200; aspect 1 gives 300 by 300.
  if (h > w * aspect) {
    container->setContentSize(platform::Size(w, w * aspect));
  } else {
    container->setContentSize(platform::Size(h / aspect, h));
  }
  container->setPosition(area.position);
  container->setAnchorPoint(area.anchor);
}
