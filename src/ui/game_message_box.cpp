/*
 * Draws the box behind a dialog in layers: one canvas carries the fill and over it the optional
 * band, then the nine-patch frame is added as a second child. Everything is sized from the node's
 * content size, so init sets that before it draws or asks for the band. The design is read once,
 * when the box is made; a box already shown keeps its colours when the player changes the design.
 */
#include "ui/game_message_box.h"

#include "platform/base/create.h"
#include "platform/scene/draw_node.h"
#include "ui/add_nodes.h"
#include "ui/message_box_colours.h"

namespace {

constexpr float kFrameWidth = 1.06f;
constexpr float kFrameHeight = 1.04f;
constexpr float kWideFrameExtra = 0.02f;

// The corners run round the rectangle in order, as a polygon needs; the border of width 1 has the
// fill's own colour, so no outline shows.
void fill_rect(platform::DrawNode* canvas, const platform::Rect& rect, const platform::Color4F& colour) {
  const platform::Vec2 corners[] = {{rect.getMinX(), rect.getMinY()},
                                    {rect.getMaxX(), rect.getMinY()},
                                    {rect.getMaxX(), rect.getMaxY()},
                                    {rect.getMinX(), rect.getMaxY()}};
  canvas->drawPolygon(corners, 4, colour, 1, colour);
}

// Slightly taller on boxes wider than high, so the frame's caps still meet
// the box's corners.
float frame_height(const platform::Size& box) {
  // A box of 200 × 100 gets 0.02 × 2 + 1.04 = 1.08 of its height, a square one 1.04. The test for
  // a positive height keeps the division from running on an empty box.
  if (box.width > box.height && box.height > 0) return kWideFrameExtra * box.width / box.height + kFrameHeight;
  return kFrameHeight;
}

}  // namespace

GameMessageBox* GameMessageBox::create(const node_area& area, bool with_band, const platform::Color4F& fill) {
  return platform::createAndInit<GameMessageBox>(area, with_band, fill);
}

platform::Rect GameMessageBox::get_top_rectangle() {
  // Measured from the current content size, so the result is only meaningful after init has set
  // it. It is the same whether or not a band was drawn.
  node_area band(this, 0.5f, 0.85f, 1.0f, 0.3f, 0.5f, 0.5f);
  return {band.position, band.size};
}

bool GameMessageBox::init(const node_area& area, bool with_band, const platform::Color4F& fill) {
  if (!platform::Node::init()) return false;
  setContentSize(area.size);
  setPosition(area.position);
  setAnchorPoint(area.anchor);
  auto* canvas = platform::DrawNode::create();
  if (!canvas) return false;
  canvas->setName("fill");
  addChild(canvas);
  const platform::Size& size = getContentSize();
  fill_rect(canvas, {0, 0, size.width, size.height}, fill);
  unsigned design = current_design();
  if (with_band) {
    platform::Rect band = get_top_rectangle();
    // fill_rect wants the lower left corner while the band is given by its centre, hence the half
    // sizes. In a 200 × 100 box the band's centre is (100, 85) and its size 200 × 30, so the
    // rectangle runs from (0, 70) to (200, 100).
    platform::Rect covered(band.origin.x - band.size.width / 2, band.origin.y - band.size.height / 2, band.size.width,
                           band.size.height);
    fill_rect(canvas, covered, platform::Color4F(message_band_colour(design)));
  }
  // The frame is a little larger than the box and reaches over its edges on each side.
  node_area frame_area(this, 0.502f, 0.501f, kFrameWidth, frame_height(size), 0.5f, 0.5f);
  auto* frame = add_nine_patch<NinePatchWithHue>(this, "yellow_border.png", ss_stretch, frame_area, true, 0.48f, 0.47f);
  if (frame) frame->setName("frame");
  set_design_tint(frame, design);
  return true;
}
