/*
 * Builds an offscreen GL target and copies the bound framebuffer into an image or a PNG file.
 * create() either returns a complete target or deletes what it made and returns null; both it and
 * the destructor need the GL context current. The reading functions take whatever framebuffer is
 * bound, so bind() or bindWindow() comes first when a particular one is meant.
 */
#include "platform/render/framebuffer.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <filesystem>

#include "platform/resources/file_utils.h"

namespace platform {

std::unique_ptr<Framebuffer> Framebuffer::create(int width, int height, std::string& error) {
  GLuint texture = 0, depth = 0, fbo = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The null pointer only reserves storage; the pixels are undefined until something is drawn or
  // cleared.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has no mipmaps, and GL's default minifying filter needs them, so sampling would
  // not work without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "offscreen framebuffer is incomplete";
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &texture);
    return nullptr;
  }
  // The new framebuffer is still bound here, but the viewport changes only with bind().
  return std::unique_ptr<Framebuffer>(new Framebuffer(fbo, texture, depth, width, height));
}

Framebuffer::Framebuffer(unsigned fbo, unsigned texture, unsigned depth, int width, int height)
    : fbo_(fbo), texture_(texture), depth_(depth), width_(width), height_(height) {}

Framebuffer::~Framebuffer() {
  // Whatever framebuffer was bound, the window's is bound afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &texture_);
}

void Framebuffer::bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
}

// Leaves the viewport alone: after bind() the offscreen size stays in force until another is set.
void Framebuffer::bindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

Image readFramePixels(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(size_t(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL counts rows from the bottom.
  size_t row = size_t(width) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from the outside in. With height 5, rows 0 and 1 change places with 4 and 3, and
  // row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &image.pixels[size_t(y) * row];
    uint8_t* b = &image.pixels[size_t(height - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  return image;
}

bool saveFrameAsPng(const std::string& path, int width, int height, std::string& error) {
  auto png = encodePng(readFramePixels(width, height), error);
  if (!png) return false;
  std::error_code ec;
  auto folder = std::filesystem::path(path).parent_path();
  // A bare file name has no parent folder, hence the test. Passing ec keeps this from throwing on
  // a file system error; the write below decides the result.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (!FileUtils::writeFile(
          path, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()))) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace platform
