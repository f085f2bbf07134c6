/*
 * Pairs CPU pixels with a GL texture that is made on first use and again when the context
 * generation has changed. Each texture takes a number from a counter and enters itself in a
 * process-wide map, which the constructor and destructor keep in step with the living objects.
 */
#include "platform/resources/texture.h"

#include <GLES2/gl2.h>

#include <new>
#include <unordered_map>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/gl_context_generation.h"

namespace platform {
namespace {

std::unordered_map<TextureHandle, Texture*>& liveTextures() {
  static std::unordered_map<TextureHandle, Texture*> textures;
  return textures;
}

bool drop_pixels_after_upload = false;

// The first handle is 1, and a destroyed texture's handle is not put back for reuse.
TextureHandle nextHandle() {
  static TextureHandle next = 0;
  return ++next;
}

}  // namespace

Texture* Texture::create(Image image) {
  if (image.empty()) return nullptr;
  auto* texture = new (std::nothrow) Texture(std::move(image));
  if (texture) texture->autorelease();
  return texture;
}

Texture::Texture(Image image) : image_(std::move(image)), handle_(nextHandle()) {
  liveTextures()[handle_] = this;
}

Texture::~Texture() {
  liveTextures().erase(handle_);
  // A name from another generation belongs to another context, where the same number may denote a
  // different texture, so it is not deleted.
  if (gl_name_ && gl_generation_ == glContextGeneration()) glDeleteTextures(1, &gl_name_);
}

Texture* Texture::fromHandle(TextureHandle handle) {
  auto found = liveTextures().find(handle);
  return found == liveTextures().end() ? nullptr : found->second;
}

unsigned Texture::glName() {
  if (gl_name_ && gl_generation_ == glContextGeneration()) return gl_name_;
  if (image_.pixels.empty()) log("texture %u: its pixels went after an upload in another context", handle_);
  gl_generation_ = glContextGeneration();
  glGenTextures(1, &gl_name_);
  glBindTexture(GL_TEXTURE_2D, gl_name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image_.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Swapping with an empty vector gives the memory back, which clear() need not do. Width and
  // height stay, so size queries still work.
  if (drop_pixels_after_upload) std::vector<uint8_t>().swap(image_.pixels);
  return gl_name_;
}

void Texture::setDropPixelsAfterUpload(bool drop) { drop_pixels_after_upload = drop; }

}  // namespace platform
