/*
 * Turns text and glyph metrics into letter positions in two passes. LineBreaker goes through the
 * characters, recording a pen position and line number for those it keeps and a width for each
 * line. Only when the widths are known can layOutText() shift each line for its alignment and turn
 * line numbers, which count downwards, into y-up coordinates.
 */
#include "platform/scene/label_layout.h"

#include <algorithm>

namespace platform {
namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0; }

// Walks the text once, giving each character a line and a pen position.
class LineBreaker {
 public:
  // x is the pen before the glyph's own offset and the alignment are added; metrics is null for a
  // character the font lacks.
  struct Pen {
    size_t index;
    float x;
    int line;
    const GlyphMetrics* metrics;
  };

  LineBreaker(const std::u32string& text, const GlyphSource& font, float maxWidth)
      : text_(text), font_(font), max_width_(maxWidth) {}

  void run() {
    for (size_t i = 0; i < text_.size();) {
      char32_t c = text_[i];
      if (c == U'\n') {
        breakLine(false);
        ++i;
      } else if (isSpace(c)) {
        if (!(pen_ == 0 && wrapped_)) put(i);  // a wrapped line starts at its word
        ++i;
      } else {
        i = putWord(i);
      }
    }
    // breakLine() records the line it ends, so the last one is recorded here. Text ending in a
    // line break thus gets an extra, empty line.
    widths_.push_back(line_width_);
  }

  const std::vector<Pen>& pens() const { return pens_; }
  const std::vector<float>& lineWidths() const { return widths_; }

 private:
  float kerningBefore(char32_t c) const { return previous_ ? static_cast<float>(font_.kerning(previous_, c)) : 0; }
  static float advanceOf(const GlyphMetrics* m) { return m ? static_cast<float>(m->xadvance) : 0; }
  // With the pen at 0 nothing overflows, so a letter wider than the limit is still placed rather
  // than breaking lines forever.
  bool overflows(float width) const { return max_width_ > 0 && pen_ > 0 && pen_ + width > max_width_; }

  // Measures the whole word first, including kerning against the character before it. With a limit
  // of 100 and the pen at 70, a word 40 wide would reach 110 and moves to the next line. Returns
  // the index after the word.
  size_t putWord(size_t start) {
    size_t end = start;
    float width = 0;
    for (char32_t prev = previous_; end < text_.size() && text_[end] != U'\n' && !isSpace(text_[end]); ++end) {
      if (prev) width += static_cast<float>(font_.kerning(prev, text_[end]));
      width += advanceOf(font_.metrics(text_[end]));
      prev = text_[end];
    }
    if (overflows(width)) breakLine(true);
    for (size_t i = start; i < end; ++i) {
      // Splits a word too long for a line: five letters 10 wide with a limit of 35 become lines of
      // three and two.
      if (overflows(kerningBefore(text_[i]) + advanceOf(font_.metrics(text_[i])))) breakLine(true);
      put(i);
      // Updated only for word letters, so trailing spaces do not count when the line is aligned.
      line_width_ = pen_;
    }
    return end;
  }

  void put(size_t i) {
    char32_t c = text_[i];
    const GlyphMetrics* m = font_.metrics(c);
    pen_ += kerningBefore(c);
    pens_.push_back(Pen{i, pen_, line_, m});
    pen_ += advanceOf(m);
    previous_ = c;
    wrapped_ = false;
  }

  void breakLine(bool wrapped) {
    widths_.push_back(line_width_);
    ++line_;
    pen_ = 0;
    line_width_ = 0;
    // No kerning across a line break.
    previous_ = 0;
    wrapped_ = wrapped;
  }

  const std::u32string& text_;
  const GlyphSource& font_;
  float max_width_;
  std::vector<Pen> pens_;
  std::vector<float> widths_;
  int line_ = 0;
  float pen_ = 0, line_width_ = 0;
  char32_t previous_ = 0;
  bool wrapped_ = false;
};

float alignmentShare(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Center: return 0.5f;
    case TextAlignment::Right: return 1.0f;
    default: return 0.0f;
  }
}

}  // namespace

TextLayout layOutText(const std::u32string& text, const GlyphSource& font, float maxWidth, TextAlignment alignment) {
  TextLayout layout;
  if (text.empty()) {
    // Empty text has no lines and no height, but keeps the wrap width.
    layout.width = std::max(maxWidth, 0.0f);
    return layout;
  }
  LineBreaker breaker(text, font, maxWidth);
  breaker.run();
  const auto& widths = breaker.lineWidths();
  float line_height = static_cast<float>(font.lineHeight());
  layout.lines = static_cast<int>(widths.size());
  layout.width = maxWidth > 0 ? maxWidth : *std::max_element(widths.begin(), widths.end());
  layout.height = static_cast<float>(layout.lines) * line_height;
  float share = alignmentShare(alignment);
  for (const auto& pen : breaker.pens()) {
    const GlyphMetrics* m = pen.metrics;
    if (!m || m->width <= 0 || m->height <= 0 || isSpace(text[pen.index])) continue;
    float offset = (layout.width - widths[static_cast<size_t>(pen.line)]) * share;
    PlacedLetter letter;
    letter.index = pen.index;
    letter.code = text[pen.index];
    letter.x = offset + pen.x + static_cast<float>(m->xoffset);
    letter.y = layout.height - static_cast<float>(pen.line) * line_height - static_cast<float>(m->yoffset + m->height);
    letter.width = m->width;
    letter.height = m->height;
    layout.letters.push_back(letter);
  }
  return layout;
}

}  // namespace platform
