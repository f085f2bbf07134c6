// A sprite stretched by its centre, its corners kept.
// No tiling: the centre and edges stretch.
//
// Cap insets cut the frame into three columns and three rows: the insets
// rectangle (x, y, width, height) is the centre piece in frame pixels from
// the frame's top-left corner. Corners keep their pixel size, edges stretch
// along one axis, the centre along both, when the content size changes.
// An empty insets rectangle, or one that does not fit inside the frame,
// means the default: a third of each side. A content size smaller than the
// two corners shrinks the corners in proportion.
//
// Nine-patches are drawn from the frame's stored rectangle: pack their
// pictures untrimmed.
#pragma once

#include <vector>

#include "platform/scene/sprite.h"

namespace platform {

struct NinePatchPiece {
  Rect source;  // frame pixels, y down from the top-left
  Rect target;  // node content, y up from the bottom-left
};

// The pieces with an area, in drawing order (rows top to bottom); the
// second form fills `pieces` in place, keeping its room.
std::vector<NinePatchPiece> ninePatchPieces(const Size& frameSize, const Rect& capInsets,
                                            const Size& contentSize);
void ninePatchPieces(const Size& frameSize, const Rect& capInsets, const Size& contentSize,
                     std::vector<NinePatchPiece>& pieces);

// The insets in force: `capInsets`, or the default thirds.
Rect effectiveCapInsets(const Size& frameSize, const Rect& capInsets);

class NinePatch : public Sprite {
 public:
  // Autoreleased; nullptr when the frame is missing.
  static NinePatch* create(const std::string& frameName, const Rect& capInsets = Rect::zero());
  static NinePatch* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::zero());

  bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);

  void setCapInsets(const Rect& capInsets) { cap_insets_ = capInsets; }
  const Rect& getCapInsets() const { return cap_insets_; }

 protected:
  void addQuads(QuadList& quads, const AffineTransform& nodeToWorld, Color4B color) override;

 private:
  Rect cap_insets_;
};

}  // namespace platform
