/*
 * Turns pieces of sprite frames into textured quads and gathers them for one draw command. Each
 * add appends four vertices in world space and six indices; submit hands both arrays to the
 * renderer and empties them. The list records no texture, so the frames added between two submits
 * must share the one given to submit.
 */
#include "platform/scene/sprite_quad.h"

namespace platform {
namespace {

// Texture coordinates of a point given in frame pixels (y down).
Vec2 texCoord(const SpriteFrame& frame, float px, float py) {
  // A rotated 30 × 50 frame at (10, 20) has its top-left corner (0, 0) at texel (60, 20) and its
  // bottom-left (0, 50) at (10, 20).
  const Rect& r = frame.getRect();
  float tw = frame.getTexture()->getContentSize().width;
  float th = frame.getTexture()->getContentSize().height;
  // A rotated frame is stored turned clockwise: its left column is the top row.
  if (frame.isRotated()) return {(r.origin.x + r.size.height - py) / tw, (r.origin.y + px) / th};
  return {(r.origin.x + px) / tw, (r.origin.y + py) / th};
}

}  // namespace

Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity) {
  // Adding 127 rounds to nearest: 3 at opacity 128 gives 511 / 255 = 2, where plain division gives
  // 1.
  auto scale = [opacity](std::uint8_t c) { return std::uint8_t((c * opacity + 127) / 255); };
  return {scale(color.r), scale(color.g), scale(color.b), opacity};
}

void QuadList::add(const SpriteFrame& frame, const Rect& source, const Rect& target, QuadFlip flip,
                   const AffineTransform& nodeToWorld, Color4B color) {
  float left = source.getMinX(), right = source.getMaxX();
  float top = source.getMinY(), bottom = source.getMaxY();
  // A flip swaps texture edges and leaves the target corners alone, so the quad keeps its place.
  if (flip.x) std::swap(left, right);
  if (flip.y) std::swap(top, bottom);
  // Corners in the order bottom-left, bottom-right, top-left, top-right.
  const Vec2 local[4] = {{target.getMinX(), target.getMinY()},
                         {target.getMaxX(), target.getMinY()},
                         {target.getMinX(), target.getMaxY()},
                         {target.getMaxX(), target.getMaxY()}};
  const Vec2 uv[4] = {texCoord(frame, left, bottom), texCoord(frame, right, bottom),
                      texCoord(frame, left, top), texCoord(frame, right, top)};
  auto base = std::uint16_t(vertices_.size());
  for (int i = 0; i < 4; ++i) {
    Vec2 world = nodeToWorld.apply(local[i]);
    vertices_.push_back({world.x, world.y, uv[i].x, uv[i].y, color});
  }
  // Two triangles share the edge between corners 1 and 2; a second quad, with base 4, gets 4, 5,
  // 6, 6, 5, 7.
  for (std::uint16_t i : {0, 1, 2, 2, 1, 3}) indices_.push_back(std::uint16_t(base + i));
}

void QuadList::submit(Renderer& renderer, TextureHandle texture, ProgramHandle program,
                      ProgramState* state) {
  if (vertices_.empty()) return;
  DrawCommand command;
  command.texture = texture;
  command.program = program;
  command.programState = state;
  // The command points into the two vectors, so they are cleared after the renderer's submit
  // returns.
  command.vertices = vertices_.data();
  command.vertexCount = vertices_.size();
  command.indices = indices_.data();
  command.indexCount = indices_.size();
  renderer.submit(command);
  vertices_.clear();
  indices_.clear();
}

}  // namespace platform
