/*
 * Reads a sheet's property list with pugixml into a SheetRecord. parseSheet takes the texture name
 * and size from the metadata first, because each frame is then checked against that size. It walks
 * the key and value pairs of the frames through readFrame and insideTexture. The first bad frame
 * ends the parse, so no partial sheet is returned.
 */
#include "platform/resources/sheet_plist.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace platform {
namespace {

// A plist dict alternates <key> elements and their values.
pugi::xml_node valueOf(pugi::xml_node dict, const char* key) {
  for (auto k = dict.child("key"); k; k = k.next_sibling("key")) {
    if (std::strcmp(k.child_value(), key) == 0) return k.next_sibling();
  }
  // An empty node answers further calls with empty names and text, so callers chain lookups and
  // test only the final value.
  return {};
}

// Reads exactly `count` numbers from text such as "{{2,2},{120,120}}".
bool readNumbers(const char* text, float* out, int count) {
  int n = 0;
  const char* p = text;
  while (*p) {
    // Braces, commas and spaces all count as separators and nesting is not checked:
    // "{{2,2},{120,120}}" reads as 2, 2, 120, 120.
    if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
      ++p;
      continue;
    }
    char* end = nullptr;
    float v = std::strtof(p, &end);
    // The count test stops a surplus number from being written past the end of out. The finite
    // test is needed because strtof also accepts "inf" and "nan".
    if (end == p || n == count || !std::isfinite(v)) return false;
    out[n++] = v;
    p = end;
  }
  // Too few numbers fail as well, which covers the empty text of a missing key.
  return n == count;
}

bool readFrame(pugi::xml_node name, pugi::xml_node dict, SheetFrameRecord& f, std::string& error) {
  f.name = name.child_value();
  float rect[4], offset[2], source[2];
  // The flag is the element's name, <true/> or <false/>, not its text, so a missing key matches
  // neither and the frame is refused.
  auto rotated = valueOf(dict, "rotated");
  if (f.name.empty() || std::strcmp(dict.name(), "dict") != 0 ||
      !readNumbers(valueOf(dict, "frame").child_value(), rect, 4) ||
      !readNumbers(valueOf(dict, "offset").child_value(), offset, 2) ||
      !readNumbers(valueOf(dict, "sourceSize").child_value(), source, 2) ||
      !(std::strcmp(rotated.name(), "true") == 0 || std::strcmp(rotated.name(), "false") == 0)) {
    error = "bad frame entry '" + f.name + "'";
    return false;
  }
  f.x = rect[0], f.y = rect[1], f.width = rect[2], f.height = rect[3];
  f.rotated = std::strcmp(rotated.name(), "true") == 0;
  f.offsetX = offset[0], f.offsetY = offset[1];
  f.sourceWidth = source[0], f.sourceHeight = source[1];
  return true;
}

bool insideTexture(const SheetFrameRecord& f, const SheetRecord& s) {
  // The record keeps the unrotated size, so a rotated frame swaps its sides on the texture: one of
  // 100 by 40 covers 40 across and 100 down.
  float w = f.rotated ? f.height : f.width;
  float h = f.rotated ? f.width : f.height;
  return f.x >= 0 && f.y >= 0 && f.width > 0 && f.height > 0 && f.x + w <= s.textureWidth &&
         f.y + h <= s.textureHeight && f.sourceWidth > 0 && f.sourceHeight > 0;
}

}  // namespace

std::optional<SheetRecord> parseSheet(std::string_view xml, std::string& error) {
  pugi::xml_document doc;
  auto parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    error = std::string("malformed XML: ") + parsed.description();
    return std::nullopt;
  }
  // A missing plist or dict gives empty nodes here, and the test below refuses them.
  auto root = doc.child("plist").child("dict");
  auto frames = valueOf(root, "frames");
  auto metadata = valueOf(root, "metadata");
  SheetRecord sheet;
  sheet.textureFileName = valueOf(metadata, "textureFileName").child_value();
  float size[2];
  if (!frames || !metadata || sheet.textureFileName.empty() ||
      !readNumbers(valueOf(metadata, "size").child_value(), size, 2)) {
    error = "missing frames or metadata";
    return std::nullopt;
  }
  sheet.textureWidth = size[0];
  sheet.textureHeight = size[1];
  for (auto key = frames.child("key"); key; key = key.next_sibling("key")) {
    SheetFrameRecord frame;
    if (!readFrame(key, key.next_sibling(), frame, error)) return std::nullopt;
    if (!insideTexture(frame, sheet)) {
      error = "frame '" + frame.name + "' lies outside the texture";
      return std::nullopt;
    }
    sheet.frames.push_back(std::move(frame));
  }
  return sheet;
}

}  // namespace platform
