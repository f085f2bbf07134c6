#pragma once
// A renderer that draws nothing and remembers what it was given, for tests.
// No pixels: tests of pixels use the GL renderer offscreen.
//
// A renderer that draws nothing and remembers what it was given, for tests
// that check drawing order or submissions rather than pixels.
//
// visited() lists the nodes of the last frame in drawing order; submitted()
// the commands of the last frame (their arrays are not kept).
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class NullRenderer : public Renderer {
 public:
  struct Submission {
    TextureHandle texture;
    ProgramHandle program;
    ProgramState* programState;
    std::size_t vertexCount;
    std::size_t indexCount;
  };

  void setClearColor(const Color4F& color) override { clear_color_ = color; }
  void beginFrame(const Size& viewSize) override;
  void onVisit(const Node& node) override { visited_.push_back(&node); }
  void submit(const DrawCommand& command) override;
  void endFrame() override { ++frames_; }

  const std::vector<const Node*>& visited() const { return visited_; }
  const std::vector<Submission>& submitted() const { return submitted_; }
  const Color4F& clearColor() const { return clear_color_; }
  const Size& viewSize() const { return view_size_; }
  int frames() const { return frames_; }

 private:
  std::vector<const Node*> visited_;
  std::vector<Submission> submitted_;
  Color4F clear_color_;
  Size view_size_;
  int frames_ = 0;
};

}  // namespace platform
