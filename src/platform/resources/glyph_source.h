#pragma once
// What text layout needs of a font, bitmap or TrueType alike.
// It draws nothing.

namespace platform {

// Where a letter sits relative to the pen, in font pixels; offsets from the
// top of the line.
struct GlyphMetrics {
  int width = 0, height = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
};

// What text layout needs of a font, bitmap or TrueType alike.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual int lineHeight() const = 0;
  // nullptr when the font has no such letter: it is skipped.
  virtual const GlyphMetrics* metrics(char32_t code) const = 0;
  virtual int kerning(char32_t /*first*/, char32_t /*second*/) const { return 0; }
};

}  // namespace platform
