/*
 * Loads pictures into textures and keeps a counted reference to each under its resolved path. Both
 * ways in use loadImageFile, which opens an archive before decoding: addImage on the calling
 * thread, preload on several. Textures are made and the map is written only after the workers have
 * joined, so the map needs no lock.
 */
#include "platform/resources/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "platform/base/log.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/resource_path.h"
#include "platform/resources/texture_archive.h"

namespace platform {

std::optional<Image> loadImageFile(const std::string& fullPath, std::string& error) {
  auto bytes = FileUtils::instance().readBytes(fullPath);
  if (!bytes) {
    error = "cannot read the file";
    return std::nullopt;
  }
  // The content decides, not the extension: a .png that starts with the archive's magic is
  // deciphered too.
  if (isTextureArchive(*bytes)) {
    auto key = textureKey(error);
    if (!key) return std::nullopt;
    bytes = decodeTextureArchive(*bytes, *key, error);
    if (!bytes) return std::nullopt;
  }
  return decodeImage(*bytes, error);
}

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

Texture* TextureCache::addImage(const std::string& file) {
  std::string path = findResource(file);
  if (path.empty()) {
    log("texture %s: file not found", file.c_str());
    return nullptr;
  }
  if (Texture* cached = find(path)) return cached;
  std::string error;
  auto image = loadImageFile(path, error);
  Texture* texture = image ? Texture::create(std::move(*image)) : nullptr;
  if (!texture) {
    // Moving the picture out leaves the optional engaged, so image still tells a decoded picture
    // that gave no texture from a failed decode.
    log("texture %s: %s", path.c_str(), image ? "empty picture" : error.c_str());
    return nullptr;
  }
  textures_[path] = texture;
  return texture;
}

void TextureCache::preload(const std::vector<std::string>& fullPaths) {
  std::vector<std::string> wanted;
  for (const std::string& path : fullPaths) {
    // Repeated paths are dropped, so no file is decoded twice in one call.
    if (!find(path) && std::find(wanted.begin(), wanted.end(), path) == wanted.end()) wanted.push_back(path);
  }
  std::vector<std::optional<Image>> images(wanted.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    std::string error;
    // Each index is claimed by an atomic increment, so no two threads write the same slot, and the
    // vector keeps its size meanwhile. The error text is each worker's own and is discarded.
    for (size_t i = next++; i < wanted.size(); i = next++) images[i] = loadImageFile(wanted[i], error);
  };
  // hardware_concurrency() may be 0, hence the floor of 1. The calling thread counts as a worker:
  // 3 files on 8 cores start 2 threads.
  size_t workers = std::min<size_t>(wanted.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  try {
    for (size_t i = 1; i < workers; ++i) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads: the ones made and this one share the rest.
  }
  work();
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (!images[i]) continue;
    if (Texture* texture = Texture::create(std::move(*images[i]))) textures_[wanted[i]] = texture;
  }
}

Texture* TextureCache::find(const std::string& fullPath) const {
  auto found = textures_.find(fullPath);
  return found == textures_.end() ? nullptr : found->second.get();
}

std::size_t TextureCache::pixelBytes() const {
  std::size_t bytes = 0;
  for (const auto& [path, texture] : textures_) bytes += texture->pixelBytes();
  return bytes;
}

std::size_t TextureCache::textureBytes() const {
  std::size_t bytes = 0;
  // Uses the dimensions, so textures that dropped their pixels still count: 256 x 128 gives 131072
  // bytes.
  for (const auto& [path, texture] : textures_) bytes += std::size_t(texture->pixelWidth()) * texture->pixelHeight() * 4;
  return bytes;
}

bool TextureCache::holds(const std::string& file) const {
  std::string path = findResource(file);
  return !path.empty() && find(path);
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // The one reference left is the map's own, so erasing the entry frees the texture.
    if (it->second->referenceCount() == 1) {
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace platform
