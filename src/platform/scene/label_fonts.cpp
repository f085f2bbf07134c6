/*
 * Supplies glyph metrics and sprite frames from two kinds of font. The bitmap font loads its page
 * textures once and cuts a frame from them when a letter is first asked for, so its prepare() is
 * empty. The TrueType font packs the distinct letters of a text into rows, copies their coverage
 * into one image and makes the frames from that, all in prepare(); its frame() only looks them up.
 * So prepare() has to run with the text before frames are asked for.
 */
#include "platform/scene/label_fonts.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/base/log.h"
#include "platform/resources/bitmap_font.h"
#include "platform/resources/texture_cache.h"
#include "platform/resources/truetype_font.h"

namespace platform {
namespace {

class BitmapLabelFont : public LabelFont {
 public:
  // Has to succeed before the other methods are used, since they rely on font_ and on a texture
  // for each page. After a failure makeBitmapLabelFont() discards the object.
  bool load(const std::string& file) {
    font_ = BitmapFont::load(file);
    if (!font_) return false;
    for (const auto& page : font_->pages()) {
      Texture* texture = TextureCache::instance().addImage(page);
      if (!texture) {
        log("font: \"%s\" lacks its page %s", file.c_str(), page.c_str());
        return false;
      }
      // Kept in the font's page order, because frame() uses glyph->page as an index here.
      pages_.emplace_back(texture);
    }
    return true;
  }

  const GlyphSource& glyphs() const override { return *font_; }
  void prepare(const std::u32string&) override {}

  // Remembers null results as well, so a letter that is missing or has no area is looked up in the
  // font only once.
  SpriteFrame* frame(char32_t code) override {
    auto found = frames_.find(code);
    if (found != frames_.end()) return found->second.get();
    const BitmapGlyph* glyph = font_->glyph(code);
    SpriteFrame* made = nullptr;
    if (glyph && glyph->metrics.width > 0 && glyph->metrics.height > 0)
      made = SpriteFrame::create(pages_[static_cast<size_t>(glyph->page)].get(),
                                 Rect(float(glyph->x), float(glyph->y), float(glyph->metrics.width),
                                      float(glyph->metrics.height)));
    frames_[code] = made;
    return made;
  }

 private:
  std::shared_ptr<const BitmapFont> font_;
  std::vector<RefPtr<Texture>> pages_;
  std::map<char32_t, RefPtr<SpriteFrame>> frames_;
};

// Renders the letters a label shows into one texture of their own, in rows.
class TrueTypeLabelFont : public LabelFont {
 public:
  explicit TrueTypeLabelFont(std::shared_ptr<TrueTypeFont> font) : font_(std::move(font)) {}

  const GlyphSource& glyphs() const override { return *font_; }

  // Starts afresh for each text, letting go of the previous frames and texture. The set leaves one
  // copy of each letter, so "banana" renders only a, b and n.
  void prepare(const std::u32string& text) override {
    frames_.clear();
    texture_.reset();
    std::vector<std::pair<char32_t, Rect>> places = placeLetters(std::set<char32_t>(text.begin(), text.end()));
    if (places.empty()) return;
    Image image;
    for (const auto& [code, rect] : places) {
      image.width = std::max(image.width, int(rect.getMaxX()));
      image.height = std::max(image.height, int(rect.getMaxY()));
    }
    // Four bytes per pixel, sized to the farthest right and bottom edges. The zero fill leaves the
    // gaps between letters transparent.
    image.pixels.assign(size_t(image.width) * size_t(image.height) * 4, 0);
    for (const auto& [code, rect] : places) copyLetter(code, rect, &image);
    texture_ = Texture::create(std::move(image));
    // The frames refer to the texture, so they can only be made after it.
    for (const auto& [code, rect] : places) frames_[code] = SpriteFrame::create(texture_.get(), rect);
  }

  SpriteFrame* frame(char32_t code) override {
    auto found = frames_.find(code);
    return found == frames_.end() ? nullptr : found->second.get();
  }

 private:
  static constexpr int kMaxRow = 2048;

  std::vector<std::pair<char32_t, Rect>> placeLetters(const std::set<char32_t>& letters) const {
    std::vector<std::pair<char32_t, Rect>> places;
    int x = 0, y = 0, row_height = 0;
    for (char32_t c : letters) {
      const GlyphMetrics* m = font_->metrics(c);
      if (!m || m->width <= 0 || m->height <= 0) continue;
      // A letter at x 2040 that is 20 wide would end at 2060, past 2048, and starts a new row. The
      // x > 0 test lets a letter wider than the limit have a row to itself without leaving an
      // empty one before it.
      if (x > 0 && x + m->width > kMaxRow) {
        x = 0;
        // Rows, like letters within a row, are one pixel apart, which keeps texture filtering from
        // mixing in a neighbour.
        y += row_height + 1;
        row_height = 0;
      }
      places.emplace_back(c, Rect(float(x), float(y), float(m->width), float(m->height)));
      x += m->width + 1;
      row_height = std::max(row_height, m->height);
    }
    return places;
  }

  // Called only for letters placeLetters() accepted, so the metrics exist and the area is not
  // zero. Coverage is read as one byte per pixel, row by row: in a letter 10 wide, x 3 of row 2 is
  // byte 23.
  void copyLetter(char32_t code, const Rect& rect, Image* image) const {
    const auto& coverage = *font_->coverage(code);
    int w = int(rect.size.width), h = int(rect.size.height), left = int(rect.origin.x), top = int(rect.origin.y);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t a = coverage[size_t(y * w + x)];
        std::uint8_t* pixel = &image->pixels[(size_t(top + y) * size_t(image->width) + size_t(left + x)) * 4];
        pixel[0] = pixel[1] = pixel[2] = pixel[3] = a;  // white, premultiplied
      }
  }

  std::shared_ptr<TrueTypeFont> font_;
  RefPtr<Texture> texture_;
  std::map<char32_t, RefPtr<SpriteFrame>> frames_;
};

}  // namespace

std::unique_ptr<LabelFont> makeBitmapLabelFont(const std::string& fntFile) {
  auto font = std::make_unique<BitmapLabelFont>();
  if (!font->load(fntFile)) return nullptr;
  return font;
}

std::unique_ptr<LabelFont> makeTrueTypeLabelFont(const std::string& fontFile, float pixelSize) {
  auto font = TrueTypeFont::load(fontFile, pixelSize);
  if (!font) return nullptr;
  return std::make_unique<TrueTypeLabelFont>(std::move(font));
}

}  // namespace platform
