/*
 * Turns submitted commands into batched GL draws for one target. beginFrame binds the target, sets
 * blending, clears and narrows the viewport to the picture; submit resolves the handles, maps
 * points to clip space and passes them to the batcher; endFrame flushes it and keeps the draw
 * count. The calls must come in that order, since submit relies on the view size and viewport that
 * beginFrame set. Reading pixels binds the target again first.
 */
#include "platform/render/gl_renderer.h"

#include <GLES2/gl2.h>

#include "platform/base/letterbox.h"
#include "platform/render/program_cache.h"
#include "platform/render/program_state.h"
#include "platform/resources/texture.h"

namespace platform {

GlRenderer::GlRenderer() {
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_texture_);
  glBindTexture(GL_TEXTURE_2D, white_texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter wants mipmaps; without this line the texture would be incomplete
  // and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlRenderer::~GlRenderer() { glDeleteTextures(1, &white_texture_); }

void GlRenderer::setWindowSize(int width, int height) {
  window_width_ = width;
  window_height_ = height;
}

void GlRenderer::bindTarget() const {
  if (target_) {
    target_->bind();
  } else {
    Framebuffer::bindWindow();
  }
  glViewport(0, 0, targetWidth(), targetHeight());
}

void GlRenderer::beginFrame(const Size& viewSize) {
  view_size_ = viewSize;
  bindTarget();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Rect box = pictureRect();
  int x = int(box.origin.x), y = int(box.origin.y), w = int(box.size.width), h = int(box.size.height);
  if (w != targetWidth() || h != targetHeight()) {
    glClearColor(0, 0, 0, 1);  // the bars
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  glViewport(x, y, w, h);
  // glClear ignores the viewport, so the scissor keeps the clear colour out of the bars. It is
  // switched off again so that the next frame's bar clear reaches the whole target.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  glClearColor(clear_color_.r, clear_color_.g, clear_color_.b, clear_color_.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  batcher_.resetDrawCalls();
}

Rect GlRenderer::pictureRect() const {
  Size target{float(targetWidth()), float(targetHeight())};
  return target_ ? Rect(Vec2::zero(), target) : letterboxRect(target, view_size_);
}

void GlRenderer::submit(const DrawCommand& command) {
  BatchKey key;
  if (command.texture == 0) {
    key.texture = white_texture_;
  } else if (Texture* texture = Texture::fromHandle(command.texture)) {
    key.texture = texture->glName();
  } else {
    return;  // the texture is gone
  }
  // A program state brings its own program, so command.program counts only when there is no state.
  key.state = command.programState;
  key.program =
      key.state ? key.state->program() : ProgramCache::instance().fromHandle(command.program);
  // World points to clip space; the view spans (0,0)..view_size_.
  float sx = view_size_.width > 0 ? 2 / view_size_.width : 0;
  // A zero view size gives scale 0 rather than a division by zero. With a width of 800, x = 600
  // becomes 600 * 2 / 800 - 1 = 0.5.
  float sy = view_size_.height > 0 ? 2 / view_size_.height : 0;
  scratch_.resize(command.vertexCount);
  for (size_t i = 0; i < command.vertexCount; ++i) {
    const Vertex2D& in = command.vertices[i];
    scratch_[i] = {in.x * sx - 1, in.y * sy - 1, in.u,       in.v,
                   in.color.r,    in.color.g,    in.color.b, in.color.a};
  }
  batcher_.add(key, scratch_.data(), scratch_.size(), command.indices, command.indexCount);
}

void GlRenderer::endFrame() {
  // Flush first, or the last batch would be neither drawn nor counted.
  batcher_.flush();
  last_draw_calls_ = batcher_.drawCalls();
}

int GlRenderer::drawCallsSoFar() {
  batcher_.flush();
  return batcher_.drawCalls();
}

Image GlRenderer::readFrame() const {
  bindTarget();
  return readFramePixels(targetWidth(), targetHeight());
}

bool GlRenderer::saveFrameAsPng(const std::string& path, std::string& error) const {
  bindTarget();
  return platform::saveFrameAsPng(path, targetWidth(), targetHeight(), error);
}

}  // namespace platform
