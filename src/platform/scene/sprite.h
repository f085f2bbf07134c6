// A node that shows a sprite frame or a whole picture.
// No animation of its own; the Animate action changes its frame.
//
// The content size is the frame's original (untrimmed) size; a trimmed
// frame is drawn where its offset puts it, a rotated one turned back. The
// node's displayed colour and opacity multiply the texels. Flipping mirrors
// the picture inside the content rectangle.
//
// Initialisation goes from the frame or file down to
// initWithTexture(texture, rect, rotated), and all of them are virtual, so
// a subclass that overrides the last one sees every way a sprite is made.
// A sprite draws with the standard program unless it is given a program
// state of its own (per-node uniforms; such a sprite draws in its own batch).
// Animate runs on sprites with SpriteFrame frames.
#pragma once

#include <string>

#include "platform/actions/animate.h"
#include "platform/base/ref_ptr.h"
#include "platform/render/program_state.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite_frame.h"
#include "platform/scene/sprite_quad.h"

namespace platform {

class Sprite : public Node, public AnimationFrameTarget {
 public:
  // All autoreleased; nullptr when the frame, file or texture is missing.
  static Sprite* create();
  static Sprite* create(const std::string& imageFile);
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture* texture);

  bool init() override;  // an empty sprite that draws nothing
  bool initWithFile(const std::string& imageFile);
  bool initWithSpriteFrameName(const std::string& frameName);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);
  virtual bool initWithTexture(Texture* texture);
  virtual bool initWithTexture(Texture* texture, const Rect& rect);
  virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);

  // Shows another frame; the content size becomes its original size.
  virtual void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& frameName);  // ignored when the name is unknown
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
  // The name of the frame shown (a sheet's frame name or the picture file),
  // "" when it has none.
  const std::string& getFrameName() const;

  void setFlippedX(bool flipped) { flip_.x = flipped; }
  void setFlippedY(bool flipped) { flip_.y = flipped; }
  bool isFlippedX() const { return flip_.x; }
  bool isFlippedY() const { return flip_.y; }

  // nullptr returns to the standard program.
  void setProgramState(ProgramState* state) { program_state_ = state; }
  ProgramState* getProgramState() const { return program_state_.get(); }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  // Frame animation shows sprite frames; other frames are ignored.
  void showAnimationFrame(Ref* frame) override;
  Ref* getShownAnimationFrame() const override { return frame_.get(); }

 protected:
  // Adds the quads of the current frame; a nine-patch adds nine.
  virtual void addQuads(QuadList& quads, const AffineTransform& nodeToWorld, Color4B color);
  // `target` mirrored inside the content rectangle by the flip flags.
  Rect flippedTarget(const Rect& target) const;
  QuadFlip flip() const { return flip_; }

 private:
  RefPtr<SpriteFrame> frame_;
  RefPtr<ProgramState> program_state_;
  QuadFlip flip_;
};

}  // namespace platform
