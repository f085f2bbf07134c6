/*
 * Creates sprites from files, frames or textures and turns the current frame into quads. Every
 * initialisation with a picture ends in the three-argument initWithTexture(), which runs init()
 * and wraps the texture in a frame. setSpriteFrame() then stores the frame and resizes the node to
 * it. draw() lets the virtual addQuads() fill a shared list and submits it with the sprite's
 * program state, if it has one.
 */
#include "platform/scene/sprite.h"

#include "platform/base/create.h"
#include "platform/base/log.h"
#include "platform/render/program.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/scene/sprite_factory.h"

namespace platform {

Sprite* Sprite::create() { return createAndInit<Sprite>(); }

Sprite* Sprite::create(const std::string& imageFile) {
  return createSpriteWith<Sprite>([&](Sprite& s) { return s.initWithFile(imageFile); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  return createSpriteWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrameName(frameName); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return createSpriteWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  return createSpriteWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}

bool Sprite::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return Node::init();
}

bool Sprite::initWithFile(const std::string& imageFile) {
  if (!initWithTexture(TextureCache::instance().addImage(imageFile))) return false;
  // Gives the frame the file's name, which getFrameName() then reports.
  if (frame_) frame_->setName(imageFile);
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(frameName);
  // Only logs; the null frame makes the next call return false.
  if (!frame) log("sprite frame %s is not loaded", frameName.c_str());
  return initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return false;
  if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
  // initWithTexture() has just shown a plain frame without offset or trimming. Replacing it with
  // the real one restores the offset, original size and name.
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithTexture(Texture* texture) {
  if (!texture) return false;
  return initWithTexture(texture, Rect(Vec2::zero(), texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
  if (!texture || !init()) return false;
  setSpriteFrame(SpriteFrame::create(texture, rect, rotated, Vec2::zero(), rect.size));
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // Null keeps the current frame, which is how unknown names and frames of other types come to be
  // ignored.
  if (!frame) return;
  frame_ = frame;
  setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frameName));
}

const std::string& Sprite::getFrameName() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  return frame_ ? frame_->getName() : none;
}

void Sprite::showAnimationFrame(Ref* frame) { setSpriteFrame(dynamic_cast<SpriteFrame*>(frame)); }

Rect Sprite::flippedTarget(const Rect& target) const {
  Rect out = target;
  const Size& size = getContentSize();
  // In a content width of 100, a target from x 10 to 40 moves to 60 to 90.
  if (flip_.x) out.origin.x = size.width - target.getMaxX();
  if (flip_.y) out.origin.y = size.height - target.getMaxY();
  return out;
}

void Sprite::addQuads(QuadList& quads, const AffineTransform& nodeToWorld, Color4B color) {
  const Size& original = frame_->getOriginalSize();
  const Size& trimmed = frame_->getRect().size;
  // The offset runs from the centre of the original to the centre of the trimmed picture. Original
  // 100x80, trimmed 60x40 and offset (5, -10) give centre (55, 30) and a target at (25, 10).
  Vec2 centre = Vec2(original.width / 2, original.height / 2) + frame_->getOffset();
  Rect target(centre.x - trimmed.width / 2, centre.y - trimmed.height / 2, trimmed.width,
              trimmed.height);
  // Content size may differ from the frame's (set by hand): stretch to it.
  const Size& content = getContentSize();
  // A frame of zero width or height keeps scale 1 instead of dividing by zero. With content 200
  // wide for an original of 100, x 25 becomes 50 and width 60 becomes 120.
  float sx = original.width > 0 ? content.width / original.width : 1;
  float sy = original.height > 0 ? content.height / original.height : 1;
  target = Rect(target.origin.x * sx, target.origin.y * sy, target.size.width * sx,
                target.size.height * sy);
  // Flipping comes after stretching because flippedTarget() mirrors within the content size, not
  // the frame's.
  quads.add(*frame_, Rect(Vec2::zero(), trimmed), flippedTarget(target), flip_, nodeToWorld, color);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!frame_) return;
  // One list for every sprite (drawing is main-thread only): submit empties
  // it and keeps its room, so a steady frame allocates nothing here.
  static QuadList quads;
  addQuads(quads, nodeToWorld, premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
  ProgramState* state = program_state_.get();
  // Without a program state, handle 0 and a null state are submitted.
  quads.submit(renderer, frame_->getTexture()->handle(), state ? state->program()->handle() : 0,
               state);
}

}  // namespace platform
