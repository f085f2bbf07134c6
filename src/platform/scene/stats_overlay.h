#pragma once
// The statistics overlay: the last frame's time, draw calls and nodes, in
// the bottom-left corner, drawn by the director after the running scene
// while its statistics switch is on. No font: a built-in 5 × 5 pixel face
// of rectangles, so it needs no file and one draw call.
//
//   "4.2 ms"      logic and submission of the last frame, milliseconds
//   "12 draws"    its GL calls, the overlay's own left out
//   "345 nodes"   the nodes visited drawing the scene, the overlay's left out
#include <string>

#include "platform/base/size.h"
#include "platform/scene/draw_node.h"

namespace platform {

struct FrameStats {
  double logicSeconds = 0;       // timers, updates, actions and posted tasks
  double submissionSeconds = 0;  // the draw until it returned (no glFinish)
  int drawCalls = 0;
  int nodes = 0;
};

class StatsOverlay : public DrawNode {
 public:
  static StatsOverlay* create();

  // Redraws the three lines for `stats` over a view of `viewSize` points.
  void show(const FrameStats& stats, const Size& viewSize);
  // What it shows, one line each, top first.
  const std::string& text() const { return text_; }

  static std::string textOf(const FrameStats& stats);

 private:
  void drawText(const std::string& line, float x, float y, float pixel);

  std::string text_;
};

}  // namespace platform
