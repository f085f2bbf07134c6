// Sprite frames by name, loaded from sheets beside their textures.
// It does not unload frames by itself; callers remove them.
//
// Sprite frames by name, loaded from sheets (docs/formats/sheet.md).
//
// addSpriteFramesWithFile finds the property list through FileUtils, loads
// its texture from the same folder through the TextureCache and adds every
// frame, or, when anything is wrong (file, XML, a frame, the texture),
// logs one line naming the file and adds nothing. A sheet added twice is
// read once. Frames are removed by the file name they were added with.
// preloadTextures decodes the textures of several sheets at once (on worker
// threads, through the texture cache) before they are added one by one.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ref_ptr.h"
#include "platform/scene/sprite_frame.h"

namespace platform {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  bool addSpriteFramesWithFile(const std::string& plist);
  // The textures of the sheets not loaded yet, decoded in parallel; a sheet
  // that cannot be read is skipped here and logged when it is added.
  void preloadTextures(const std::vector<std::string>& plists);
  void removeSpriteFramesFromFile(const std::string& plist);
  bool isSheetLoaded(const std::string& plist) const { return sheets_.count(plist) != 0; }
  void removeAll();

  // The frame of that name, or nullptr.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  std::size_t frameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  bool loadSheet(const std::string& plist, std::string& error);

  std::map<std::string, RefPtr<SpriteFrame>> frames_;
  // File name → the frames it added; a name another sheet took over since is
  // not the sheet's to remove.
  std::map<std::string, std::vector<std::pair<std::string, SpriteFrame*>>> sheets_;
};

}  // namespace platform
