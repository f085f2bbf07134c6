#pragma once
// The fonts a label draws with: bitmap or TrueType, as letter frames.
// It lays nothing out; label_layout.h does.

#include <map>
#include <memory>
#include <string>

#include "platform/base/ref_ptr.h"
#include "platform/resources/glyph_source.h"
#include "platform/scene/sprite_frame.h"

namespace platform {

// What a label draws its letters from: metrics for layout and a sprite frame
// per letter.
class LabelFont {
 public:
  virtual ~LabelFont() = default;
  virtual const GlyphSource& glyphs() const = 0;
  // Readies the letters of `text` for frame(); a TrueType font renders them
  // into a texture of their own here.
  virtual void prepare(const std::u32string& text) = 0;
  // The frame showing the letter, or nullptr when there is nothing to draw.
  virtual SpriteFrame* frame(char32_t code) = 0;
};

// A bitmap font (.fnt) with its page textures; nullptr, logged, when the font
// or a page cannot be loaded.
std::unique_ptr<LabelFont> makeBitmapLabelFont(const std::string& fntFile);
// A TrueType font at a pixel size; nullptr, logged, when it cannot be loaded.
std::unique_ptr<LabelFont> makeTrueTypeLabelFont(const std::string& fontFile, float pixelSize);

}  // namespace platform
