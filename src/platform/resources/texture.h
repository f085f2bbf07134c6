// A picture ready to draw, with its GL texture once drawn.
// No mipmaps and no compressed formats.
//
// A picture ready to draw: premultiplied RGBA pixels and, once a GL renderer
// has drawn it, a GL texture made from them in the current context.
//
// Without a GL context the texture stays on the CPU side, so nodes, caches
// and layout work in headless tests. Draw commands name a texture by its
// handle(); renderers turn the handle back with fromHandle().
#pragma once

#include "platform/base/ref.h"
#include "platform/base/size.h"
#include "platform/render/renderer.h"
#include "platform/resources/image.h"

namespace platform {

class Texture : public Ref {
 public:
  // Autoreleased; nullptr for an empty image.
  static Texture* create(Image image);
  ~Texture() override;

  int pixelWidth() const { return image_.width; }
  int pixelHeight() const { return image_.height; }
  Size getContentSize() const { return Size(float(image_.width), float(image_.height)); }
  const Image& image() const { return image_; }

  TextureHandle handle() const { return handle_; }
  // The live texture with that handle, or nullptr.
  static Texture* fromHandle(TextureHandle handle);

  // GL name in the current context, uploaded on first use in each context
  // (needs a current context).
  unsigned glName();

  // With this on, a texture lets go of its pixels once uploaded (the GL
  // keeps its own copy): for a program with one context for its whole life,
  // as a later context could not be given them. Off by default.
  static void setDropPixelsAfterUpload(bool drop);
  // Bytes of pixels held on the CPU side.
  std::size_t pixelBytes() const { return image_.pixels.size(); }

 private:
  explicit Texture(Image image);

  Image image_;
  TextureHandle handle_;
  unsigned gl_name_ = 0;
  unsigned gl_generation_ = 0;
};

}  // namespace platform
