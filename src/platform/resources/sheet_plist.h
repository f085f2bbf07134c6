// Reading sprite-sheet property lists into frame descriptions.
// It loads no texture and fills no cache.
//
// Reading sprite-sheet property lists (docs/formats/sheet.md).
//
// The parser only reads the text; it knows nothing of textures or caches, so
// a sheet is either read whole or refused with one reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SheetFrameRecord {
  std::string name;
  float x = 0, y = 0, width = 0, height = 0;  // in the texture, y down; unrotated size
  bool rotated = false;                       // stored turned 90° clockwise
  float offsetX = 0, offsetY = 0;             // trimmed centre minus original centre, y up
  float sourceWidth = 0, sourceHeight = 0;    // the untrimmed picture
};

struct SheetRecord {
  std::string textureFileName;  // relative to the property list's folder
  float textureWidth = 0, textureHeight = 0;
  std::vector<SheetFrameRecord> frames;
};

// Parses the XML text of a sheet. Refuses (nothing, reason in `error`) XML
// that does not parse, missing keys, numbers that do not read, and frames
// that leave the texture.
std::optional<SheetRecord> parseSheet(std::string_view xml, std::string& error);

}  // namespace platform
