// An offscreen colour target, and reading back the bound framebuffer.
// No depth or stencil buffers.
//
// An offscreen colour target (a GL framebuffer object with an RGBA texture),
// and reading back whatever framebuffer is bound.
#pragma once

#include <memory>
#include <string>

#include "platform/resources/image.h"

namespace platform {

class Framebuffer {
 public:
  // Needs a current GL context; nothing on failure, reason in `error`.
  static std::unique_ptr<Framebuffer> create(int width, int height, std::string& error);
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  void bind();               // later draws go here
  static void bindWindow();  // back to the window's own framebuffer
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  Framebuffer(unsigned fbo, unsigned texture, unsigned depth, int width, int height);
  unsigned fbo_, texture_, depth_;
  int width_, height_;
};

// Pixels of the bound framebuffer, rows top to bottom as in image files.
Image readFramePixels(int width, int height);

// Reads the bound framebuffer and writes it to `path` as a PNG file.
bool saveFrameAsPng(const std::string& path, int width, int height, std::string& error);

}  // namespace platform
