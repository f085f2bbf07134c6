/*
 * Layers a flat fill and a stretched frame picture on one node, both sized from the area. Unlike a
 * message box, the panel fails as a whole when its frame is missing.
 */
#include "ui/hint_desk_bkg.h"

#include "base/registry.h"
#include "platform/base/create.h"
#include "platform/scene/draw_node.h"
#include "ui/add_nodes.h"

HintDeskBkg* HintDeskBkg::create_hint_desk(const node_area& area, const platform::Color4B& colour) {
  return platform::createAndInit<HintDeskBkg>(area, colour);
}

bool HintDeskBkg::init(const node_area& area, const platform::Color4B& colour) {
  if (!Node::init()) return false;
  setPosition(area.position);
  setContentSize(area.size);
  setAnchorPoint(area.anchor);
  const platform::Size& size = area.size;
  auto* fill = platform::DrawNode::create();
  fill->setName("fill");
  // The fill stops just short of the panel's edges: on a 200 × 100 panel it runs from (2, 1.5) to
  // (198, 98.5). The larger frame added next covers the margin.
  fill->drawSolidRect({0.01f * size.width, 0.015f * size.height}, {0.99f * size.width, 0.985f * size.height},
                      platform::Color4F(colour));
  addChild(fill);
  auto* frame = add_nine_patch(this, "task_panel.png", ss_stretch, node_area(this, 0.5f, 0.5f, 1.1f, 1.1f), true, 0, 0);
  if (!frame) {
    game_log("HintDeskBkg: no \"task_panel.png\"");
    return false;
  }
  frame->setName("frame");
  frame->setColor(colour.rgb());
  return true;
}
