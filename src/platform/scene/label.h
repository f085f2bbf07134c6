#pragma once
// A text label from a bitmap or TrueType font, one sprite per letter.
// No rich text; one font, one colour per letter.
//
// A text label drawn from a bitmap font (.fnt) or a TrueType font.
//
// The text is UTF-8. It is laid out in lines of the font's line height,
// broken at '\n' and, with a wrap width, between words (see layOutText); the
// content size is the laid-out text: the wrap width (or the widest line)
// by the number of lines times the line height, or the fixed height when
// one is set, in which the text is placed by the vertical alignment.
//
// Every letter is a Sprite child of its own: getLetter(i) gives the letter
// at character i of the text (counting every character, spaces and line
// breaks too), to recolour or scale one by one; a letter scales about its
// centre. Letters show the label's displayed colour and opacity times their
// own (the label cascades both). Changing the text, the wrap width, the
// alignment or the dimensions lays the label out again with fresh letters.
//
// Labels lay out without a GL context, so headless tests can measure them.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/label_layout.h"
#include "platform/scene/node.h"

namespace platform {

class LabelFont;
class Sprite;

enum class VerticalTextAlignment { Top = 0, Center = 1, Bottom = 2 };

class Label : public Node {
 public:
  // Autoreleased; nullptr when the font cannot be loaded (logged).
  static Label* createWithBitmapFont(const std::string& fntFile, const std::string& text,
                                     TextAlignment alignment = TextAlignment::Left, float maxLineWidth = 0);
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::zero(), TextAlignment alignment = TextAlignment::Left,
                              VerticalTextAlignment vertical = VerticalTextAlignment::Top);
  Label();
  ~Label() override;

  bool initWithBitmapFont(const std::string& fntFile, const std::string& text, TextAlignment alignment,
                          float maxLineWidth);
  bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                   TextAlignment alignment, VerticalTextAlignment vertical);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  size_t getStringLength() const { return characters_.size(); }  // in characters

  void setAlignment(TextAlignment alignment);
  TextAlignment getAlignment() const { return alignment_; }
  void setVerticalAlignment(VerticalTextAlignment alignment);
  VerticalTextAlignment getVerticalAlignment() const { return vertical_; }

  // Width 0: no wrapping. Height 0: as high as the text.
  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }
  void setMaxLineWidth(float width) { setDimensions(width, dimensions_.height); }
  float getMaxLineWidth() const { return dimensions_.width; }

  float getLineHeight() const;
  int getStringNumLines() const { return lines_; }

  // The letter at character `index`, or nullptr for a space, a line break, a
  // letter the font lacks or an index past the end.
  Sprite* getLetter(size_t index) const;

 private:
  bool initWithFont(std::unique_ptr<LabelFont> font, const std::string& text, TextAlignment alignment,
                    const Size& dimensions);
  void relayout();

  std::unique_ptr<LabelFont> font_;
  std::string text_;
  std::u32string characters_;
  TextAlignment alignment_ = TextAlignment::Left;
  VerticalTextAlignment vertical_ = VerticalTextAlignment::Top;
  Size dimensions_;
  int lines_ = 0;
  std::vector<Sprite*> letters_;  // by character index; children, so not retained here
};

}  // namespace platform
