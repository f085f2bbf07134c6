/*
 * Cuts a sprite frame into up to nine pieces and stretches them over the node's content size. At
 * each draw addQuads() has ninePatchPieces() settle the insets, split each axis on its own and
 * pair the three columns with the three rows. Sources are measured down from the frame's top and
 * targets up from the content's bottom, so the vertical direction is turned round while pairing.
 */
#include "platform/scene/nine_patch.h"

#include "platform/resources/sprite_frame_cache.h"
#include "platform/scene/sprite_factory.h"

namespace platform {
namespace {

// Splits one axis: the frame's [0, a, a + m, total] onto the content's
// [0, a', length - b', length], shrinking both caps when they do not fit.
struct Axis {
  // Four edges bound three spans; span i runs from entry i to entry i + 1 in both arrays.
  float source[4];
  float target[4];
};

// For total 30, cap 10 and middle 10, a length of 50 gives targets 0, 10, 40, 50. A length of 10
// halves the caps to give 0, 5, 5, 10, leaving the middle no width. The test for before + after >
// 0 avoids dividing by zero when there are no caps.
Axis splitAxis(float total, float cap, float middle, float length) {
  float before = cap, after = total - cap - middle;
  float k = before + after > length && before + after > 0 ? length / (before + after) : 1;
  return {{0, before, before + middle, total}, {0, before * k, length - after * k, length}};
}

}  // namespace

// A 30 by 60 frame with unusable insets gets the centre piece (10, 20, 10, 20).
Rect effectiveCapInsets(const Size& frameSize, const Rect& capInsets) {
  bool fits = capInsets.origin.x >= 0 && capInsets.origin.y >= 0 && capInsets.size.width >= 0 &&
              capInsets.size.height >= 0 && capInsets.getMaxX() <= frameSize.width &&
              capInsets.getMaxY() <= frameSize.height;
  if (capInsets == Rect::zero() || !fits) {
    return Rect(frameSize.width / 3, frameSize.height / 3, frameSize.width / 3,
                frameSize.height / 3);
  }
  return capInsets;
}

std::vector<NinePatchPiece> ninePatchPieces(const Size& frameSize, const Rect& capInsets,
                                            const Size& contentSize) {
  std::vector<NinePatchPiece> pieces;
  ninePatchPieces(frameSize, capInsets, contentSize, pieces);
  return pieces;
}

void ninePatchPieces(const Size& frameSize, const Rect& capInsets, const Size& contentSize,
                     std::vector<NinePatchPiece>& pieces) {
  Rect insets = effectiveCapInsets(frameSize, capInsets);
  Axis x = splitAxis(frameSize.width, insets.origin.x, insets.size.width, contentSize.width);
  Axis y = splitAxis(frameSize.height, insets.origin.y, insets.size.height, contentSize.height);
  // Clearing keeps the capacity, so a vector passed in again need not allocate.
  pieces.clear();
  for (int row = 0; row < 3; ++row) {
    // Frame rows count down from the top, content rows up from the bottom.
    float top = contentSize.height - y.target[row];
    // With content 50 high and a top cap of 10, row 0 spans from 50 down to 40.
    float bottom = contentSize.height - y.target[row + 1];
    for (int col = 0; col < 3; ++col) {
      Rect source(x.source[col], y.source[row], x.source[col + 1] - x.source[col],
                  y.source[row + 1] - y.source[row]);
      Rect target(x.target[col], bottom, x.target[col + 1] - x.target[col], top - bottom);
      // Drops pieces without an area, such as those of a zero inset or a middle squeezed out by
      // the caps.
      if (source.size.width > 0 && source.size.height > 0 && target.size.width > 0 &&
          target.size.height > 0) {
        pieces.push_back({source, target});
      }
    }
  }
}

NinePatch* NinePatch::create(const std::string& frameName, const Rect& capInsets) {
  return createSpriteWith<NinePatch>(
      [&](NinePatch& p) { return p.initWithSpriteFrameName(frameName, capInsets); });
}

NinePatch* NinePatch::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  return createSpriteWith<NinePatch>([&](NinePatch& p) {
    p.setCapInsets(capInsets);
    return p.initWithSpriteFrame(frame);
  });
}

bool NinePatch::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
  // Can be set before there is a frame, since the rectangle is only stored; whether it fits is
  // decided each time the pieces are cut.
  setCapInsets(capInsets);
  return Sprite::initWithSpriteFrameName(frameName);
}

namespace {

// Filtering a stretched piece would blend in texels of its neighbours:
// keep its samples half a texel inside along the stretched axes.
Rect insideNeighbours(const NinePatchPiece& piece) {
  Rect source = piece.source;
  // A 10-pixel source at x 20 stretched to 40 is sampled from 20.5 to 29.5. An axis that is not
  // stretched keeps its full range, because trimming would itself scale it, and a source of one
  // pixel or less would have nothing left.
  if (piece.target.size.width != source.size.width && source.size.width > 1) {
    source.origin.x += 0.5f;
    source.size.width -= 1;
  }
  if (piece.target.size.height != source.size.height && source.size.height > 1) {
    source.origin.y += 0.5f;
    source.size.height -= 1;
  }
  return source;
}

}  // namespace

void NinePatch::addQuads(QuadList& quads, const AffineTransform& nodeToWorld, Color4B color) {
  SpriteFrame* frame = getSpriteFrame();
  static std::vector<NinePatchPiece> pieces;  // main thread only; keeps its room between draws
  ninePatchPieces(frame->getRect().size, cap_insets_, getContentSize(), pieces);
  // Only the source is trimmed; the targets keep their full size, so neighbouring pieces still
  // meet.
  for (const auto& piece : pieces) {
    quads.add(*frame, insideNeighbours(piece), flippedTarget(piece.target), flip(), nodeToWorld,
              color);
  }
}

}  // namespace platform
