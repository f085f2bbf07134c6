#pragma once
// What drawing nodes submit to: textured triangles with a program.
// It owns no GL state; the GL renderer does.
//
// What drawing nodes submit to. The director hands the renderer to the
// running scene once per frame:
//
//   beginFrame(viewSize)    world coordinates span (0,0)..viewSize, y up
//   onVisit(node)           each visible node, in drawing order, just
//                           before its draw hook (a recorder keeps these)
//   submit(command)         triangles in world coordinates
//   endFrame()
//
// Colours in vertices are premultiplied by alpha; drawing blends with
// (one, one minus source alpha). A command's arrays only need to live for
// the submit call; a batching renderer copies them.
#include <cstddef>
#include <cstdint>

#include "platform/base/color.h"
#include "platform/base/size.h"

namespace platform {

class Node;
class ProgramState;  // per-node uniforms over a shared shader program

using TextureHandle = std::uint32_t;  // 0: untextured
using ProgramHandle = std::uint32_t;  // 0: the renderer's default

struct Vertex2D {
  float x, y;      // world coordinates
  float u, v;      // texture coordinates
  Color4B color;   // premultiplied
};

struct DrawCommand {
  TextureHandle texture = 0;
  ProgramHandle program = 0;
  ProgramState* programState = nullptr;  // may be null
  const Vertex2D* vertices = nullptr;
  std::size_t vertexCount = 0;
  const std::uint16_t* indices = nullptr;  // triangles, three per face
  std::size_t indexCount = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void setClearColor(const Color4F& color) = 0;
  virtual void beginFrame(const Size& viewSize) = 0;
  virtual void onVisit(const Node& node) { (void)node; }
  virtual void submit(const DrawCommand& command) = 0;
  virtual void endFrame() = 0;

  // GL calls the frame has taken so far; a batching renderer ends the batch
  // under way to tell. The statistics read it before the overlay draws.
  virtual int drawCallsSoFar() { return 0; }

  // Nodes call this for each visit: counted for the statistics, then onVisit.
  void visitNode(const Node& node) {
    ++visits_;
    onVisit(node);
  }
  int visits() const { return visits_; }
  void resetVisits() { visits_ = 0; }

 private:
  int visits_ = 0;
};

}  // namespace platform
