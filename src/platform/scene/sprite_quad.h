// Building blocks of the textured quads sprites and nine-patches submit.
// No drawing of their own.
//
// A piece of a sprite frame is named by a rectangle in frame pixels from the
// frame's top-left corner (y down, unrotated); it is drawn over a rectangle
// of the node's content (y up).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/affine_transform.h"
#include "platform/base/color.h"
#include "platform/render/renderer.h"
#include "platform/scene/sprite_frame.h"

namespace platform {

struct QuadFlip {
  bool x = false;
  bool y = false;
};

class QuadList {
 public:
  // Appends the piece `source` of `frame` drawn over `target`, mirrored
  // inside the piece by `flip`, transformed by `nodeToWorld`.
  void add(const SpriteFrame& frame, const Rect& source, const Rect& target, QuadFlip flip,
           const AffineTransform& nodeToWorld, Color4B premultipliedColor);
  // Submits everything as one command and empties the list.
  void submit(Renderer& renderer, TextureHandle texture, ProgramHandle program,
              ProgramState* state);
  bool empty() const { return vertices_.empty(); }

 private:
  std::vector<Vertex2D> vertices_;
  std::vector<std::uint16_t> indices_;
};

// The node's displayed colour times its displayed opacity, premultiplied.
Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity);

}  // namespace platform
