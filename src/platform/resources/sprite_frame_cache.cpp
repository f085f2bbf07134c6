/*
 * Turns a sheet's property list and its texture into sprite frames that are looked up by name.
 * Loading resolves the list's path, parses it, takes the texture from the same folder, and only
 * then fills two maps: frame name to counted reference, and sheet name to the frames that sheet
 * added. Removal reads the second map to know what to erase from the first. Preloading fills only
 * the texture cache, so a later add finds the picture already decoded.
 */
#include "platform/resources/sprite_frame_cache.h"

#include "platform/base/log.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/resource_path.h"
#include "platform/resources/sheet_plist.h"
#include "platform/resources/texture_cache.h"

namespace platform {
namespace {

// Keeps the slash, so a file name can be appended directly: "ui/a.plist" gives "ui/", and a bare
// "a.plist" gives an empty string.
std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The texture's rows count down from the top, as the sheet's rectangles do.
SpriteFrame* frameOf(Texture* texture, const SheetFrameRecord& f) {
  return SpriteFrame::create(texture, Rect(f.x, f.y, f.width, f.height), f.rotated,
                             Vec2(f.offsetX, f.offsetY), Size(f.sourceWidth, f.sourceHeight));
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  if (isSheetLoaded(plist)) return true;
  std::string error;
  if (!loadSheet(plist, error)) {
    log("sprite sheet %s: %s", plist.c_str(), error.c_str());
    return false;
  }
  return true;
}

void SpriteFrameCache::preloadTextures(const std::vector<std::string>& plists) {
  std::vector<std::string> textures;
  for (const std::string& plist : plists) {
    if (isSheetLoaded(plist)) continue;
    std::string path = findResource(plist);
    auto text = path.empty() ? std::nullopt : FileUtils::instance().readString(path);
    std::string error;
    auto sheet = text ? parseSheet(*text, error) : std::nullopt;
    // preload uses these paths as cache keys as they stand, so the name is resolved here just as
    // addImage will resolve it later.
    if (sheet) textures.push_back(findResource(folderOf(path) + sheet->textureFileName));
  }
  TextureCache::instance().preload(textures);
}

bool SpriteFrameCache::loadSheet(const std::string& plist, std::string& error) {
  std::string path = findResource(plist);
  auto text = path.empty() ? std::nullopt : FileUtils::instance().readString(path);
  if (!text) {
    error = "file not found";
    return false;
  }
  auto sheet = parseSheet(*text, error);
  if (!sheet) return false;
  std::string texturePath = folderOf(path) + sheet->textureFileName;
  Texture* texture = TextureCache::instance().addImage(texturePath);
  if (!texture) {
    error = "texture " + sheet->textureFileName + " did not load";
    return false;
  }
  // A larger texture passes; in a smaller one, frame rectangles could reach past the edge.
  if (float(texture->pixelWidth()) < sheet->textureWidth ||
      float(texture->pixelHeight()) < sheet->textureHeight) {
    error = "texture " + sheet->textureFileName + " is smaller than the sheet says";
    return false;
  }
  // Neither map is touched before this point, so a failed load leaves both as they were. The entry
  // is created even for a sheet without frames, which then counts as loaded.
  auto& added = sheets_[plist];
  for (const auto& record : sheet->frames) {
    SpriteFrame* frame = frameOf(texture, record);
    frame->setName(record.name);
    frames_[record.name] = frame;
    added.emplace_back(record.name, frame);
  }
  return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  auto sheet = sheets_.find(plist);
  if (sheet == sheets_.end()) return;
  for (const auto& [name, frame] : sheet->second) {
    auto found = frames_.find(name);
    // The name goes only while it still maps to the frame this sheet recorded, so one replaced by
    // a later sheet stays.
    if (found != frames_.end() && found->second.get() == frame) frames_.erase(found);
  }
  sheets_.erase(sheet);
}

void SpriteFrameCache::removeAll() {
  frames_.clear();
  sheets_.clear();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  // A frame that already has a name keeps it, so its own name can differ from its key here.
  if (frame->getName().empty()) frame->setName(name);
  frames_[name] = frame;
}

}  // namespace platform
