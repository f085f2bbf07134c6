/*
 * Builds reference-counted texture pieces; the short create fills in no rotation, a zero offset
 * and the rectangle's own size, then defers to the full one.
 */
#include "platform/scene/sprite_frame.h"

#include <new>

namespace platform {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
  if (!texture) return nullptr;
  auto* frame = new (std::nothrow) SpriteFrame(texture, rect, rotated, offset, originalSize);
  // The autorelease pool drops the first reference later, so a caller that keeps the frame must
  // retain it.
  if (frame) frame->autorelease();
  return frame;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
  return create(texture, rect, false, Vec2::zero(), rect.size);
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : texture_(texture),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      original_size_(originalSize) {}

}  // namespace platform
