// Textures by full path, so each picture loads once.
// It does not reload a texture whose file changed.
//
// addImage takes a file name, finds it through FileUtils and loads PNG, WebP
// or a protected texture archive (.ptex, deciphered with the texture key).
// A failed load is logged with the file name and gives nullptr.
// removeUnusedTextures drops every texture only the cache still holds.
// preload decodes several files at once on worker threads (decoding is
// most of a sheet's load); a file that fails is left for addImage to log.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/ref_ptr.h"
#include "platform/resources/texture.h"

namespace platform {

class TextureCache {
 public:
  static TextureCache& instance();

  Texture* addImage(const std::string& file);
  // Full paths not cached yet, decoded in parallel and cached. Main thread.
  void preload(const std::vector<std::string>& fullPaths);
  // The cached texture of a full path, or nullptr.
  Texture* find(const std::string& fullPath) const;
  void removeUnusedTextures();
  void removeAllTextures();
  std::size_t count() const { return textures_.size(); }
  // The CPU-side pixel bytes of every cached texture, and what all of them
  // take as RGBA wherever they are held (the GL keeps its own copy).
  std::size_t pixelBytes() const;
  std::size_t textureBytes() const;
  // Whether the file of that name (through the search paths) is cached.
  bool holds(const std::string& file) const;

 private:
  TextureCache() = default;
  std::map<std::string, RefPtr<Texture>> textures_;
};

// Reads a picture file (PNG, WebP or .ptex) from a full path; nothing, with
// the reason in `error`, when it cannot be read or decoded.
std::optional<Image> loadImageFile(const std::string& fullPath, std::string& error);

}  // namespace platform
