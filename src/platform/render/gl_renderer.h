// The OpenGL ES 2.0 renderer, into the window or an offscreen framebuffer.
// No depth test and no 3D: nodes draw in scene-graph order.
//
// Draws into the window's framebuffer or into an offscreen Framebuffer. In
// the window the view keeps its aspect: it is scaled to fit and centred,
// with black bars on the other two sides (base/letterbox.h); a framebuffer
// target is filled whole.
// Consecutive commands that share texture, program and program state are
// drawn with one GL call; drawCalls() tells how many the last frame took.
// Textures are premultiplied and blended with (ONE, ONE_MINUS_SRC_ALPHA).
// Untextured commands (texture 0) draw with a white texel.
// Needs a current GL context for its whole life.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/rect.h"
#include "platform/render/framebuffer.h"
#include "platform/render/gl_batcher.h"
#include "platform/render/renderer.h"

namespace platform {

class GlRenderer : public Renderer {
 public:
  GlRenderer();
  ~GlRenderer() override;

  // Pixel size of the window's framebuffer, used when no target is set.
  void setWindowSize(int width, int height);
  // Later frames draw into `target` (not owned); nullptr: into the window.
  void setTarget(Framebuffer* target) { target_ = target; }

  void setClearColor(const Color4F& color) override { clear_color_ = color; }
  void beginFrame(const Size& viewSize) override;
  void submit(const DrawCommand& command) override;
  void endFrame() override;

  int drawCalls() const { return last_draw_calls_; }
  int drawCallsSoFar() override;
  // The pixels of the last frame drawn into the current target.
  Image readFrame() const;
  bool saveFrameAsPng(const std::string& path, std::string& error) const;

 private:
  int targetWidth() const { return target_ ? target_->width() : window_width_; }
  int targetHeight() const { return target_ ? target_->height() : window_height_; }
  void bindTarget() const;
  // Where the view is drawn in the target, in pixels.
  Rect pictureRect() const;

  GlBatcher batcher_;
  unsigned white_texture_ = 0;
  Framebuffer* target_ = nullptr;
  int window_width_ = 0, window_height_ = 0;
  Color4F clear_color_{0, 0, 0, 1};
  Size view_size_;
  std::vector<Vertex> scratch_;
  int last_draw_calls_ = 0;
};

}  // namespace platform
