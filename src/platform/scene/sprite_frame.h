// A named piece of a texture: what a sprite shows.
// It loads nothing; frames come from the cache or a texture.
//
// rect is in texture pixels from the texture's top-left corner (y down) and
// has the frame's size as drawn; a rotated frame is stored turned 90°
// clockwise and covers rect.height × rect.width pixels in the texture.
// offset is the centre of the trimmed rectangle minus the centre of the
// original picture (y up); originalSize is the untrimmed picture's size,
// the content size of a sprite showing the frame. The name is what the
// frame was found by: its name in a sheet, or the picture file of a sprite
// made from a file; empty for frames made otherwise.
#pragma once

#include <string>

#include "platform/base/rect.h"
#include "platform/base/ref.h"
#include "platform/base/ref_ptr.h"
#include "platform/resources/texture.h"

namespace platform {

class SpriteFrame : public Ref {
 public:
  // Autoreleased; nullptr without a texture.
  static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                             const Size& originalSize);
  // The untrimmed, unrotated frame of a rectangle.
  static SpriteFrame* create(Texture* texture, const Rect& rect);

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return original_size_; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

 private:
  SpriteFrame(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

  RefPtr<Texture> texture_;
  Rect rect_;
  bool rotated_;
  Vec2 offset_;
  Size original_size_;
  std::string name_;
};

}  // namespace platform
