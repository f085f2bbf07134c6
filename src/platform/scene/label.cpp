/*
 * Builds a label's letter sprites from a string and rebuilds them whenever something the layout
 * depends on changes. Both init paths make a font and meet in initWithFont(), and the setters
 * store their value and end in relayout(). That drops the old letters, asks layOutText() for
 * positions and adds one child for each letter the font has a frame for. characters_ and letters_
 * share one index, so a sprite from getLetter() stays in the label only until the next relayout.
 */
#include "platform/scene/label.h"

#include "platform/base/utf8.h"
#include "platform/scene/label_fonts.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_factory.h"

namespace platform {

Label* Label::createWithBitmapFont(const std::string& fntFile, const std::string& text, TextAlignment alignment,
                                   float maxLineWidth) {
  return createSpriteWith<Label>(
      [&](Label& l) { return l.initWithBitmapFont(fntFile, text, alignment, maxLineWidth); });
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextAlignment alignment, VerticalTextAlignment vertical) {
  return createSpriteWith<Label>(
      [&](Label& l) { return l.initWithTTF(text, fontFile, fontSize, dimensions, alignment, vertical); });
}

Label::Label() = default;
Label::~Label() = default;

bool Label::initWithBitmapFont(const std::string& fntFile, const std::string& text, TextAlignment alignment,
                               float maxLineWidth) {
  return initWithFont(makeBitmapLabelFont(fntFile), text, alignment, Size(maxLineWidth, 0));
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextAlignment alignment, VerticalTextAlignment vertical) {
  // Stored before initWithFont(), which already lays the text out.
  vertical_ = vertical;
  return initWithFont(makeTrueTypeLabelFont(fontFile, fontSize), text, alignment, dimensions);
}

bool Label::initWithFont(std::unique_ptr<LabelFont> font, const std::string& text, TextAlignment alignment,
                         const Size& dimensions) {
  if (!font || !init()) return false;
  font_ = std::move(font);
  alignment_ = alignment;
  dimensions_ = dimensions;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  // Comes last because it runs the first relayout(), which needs the font, alignment and
  // dimensions. The cascade flags are on by now, so addChild() hands each letter the label's
  // colour and opacity.
  setString(text);
  return true;
}

void Label::setString(const std::string& text) {
  text_ = text;
  characters_ = decodeUtf8(text);
  relayout();
}

void Label::setAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  relayout();
}

void Label::setVerticalAlignment(VerticalTextAlignment alignment) {
  vertical_ = alignment;
  relayout();
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(width, height);
  relayout();
}

float Label::getLineHeight() const { return font_ ? float(font_->glyphs().lineHeight()) : 0; }

Sprite* Label::getLetter(size_t index) const { return index < letters_.size() ? letters_[index] : nullptr; }

void Label::relayout() {
  if (!font_) return;
  // Removes only the letters; other children added to the label stay.
  for (Sprite* letter : letters_)
    if (letter) removeChild(letter, true);
  // One slot per character, so placed.index is in range and characters without a sprite keep a
  // null slot.
  letters_.assign(characters_.size(), nullptr);
  // Has to precede frame(): a TrueType font makes its frames here.
  font_->prepare(characters_);
  TextLayout layout = layOutText(characters_, font_->glyphs(), dimensions_.width, alignment_);
  lines_ = layout.lines;
  float height = dimensions_.height > 0 ? dimensions_.height : layout.height;
  // Spare height goes below the text (top), around it (centre) or above it (bottom).
  float share = vertical_ == VerticalTextAlignment::Center ? 0.5f : vertical_ == VerticalTextAlignment::Bottom ? 0.0f : 1.0f;
  // With a fixed height of 100 and 60 of text, the text is lifted by 40 for Top, 20 for Center and
  // 0 for Bottom. Text taller than the fixed height makes this negative, so Top text runs out
  // below.
  float lift = (height - layout.height) * share;
  for (const PlacedLetter& placed : layout.letters) {
    SpriteFrame* frame = font_->frame(placed.code);
    Sprite* letter = frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
    if (!letter) continue;
    // The layout gives the bottom-left corner and the sprite is placed by its centre: x 10 and
    // width 8 give 14.
    letter->setPosition(placed.x + float(placed.width) / 2,
                        placed.y + lift + float(placed.height) / 2);
    addChild(letter);
    letters_[placed.index] = letter;
  }
  setContentSize(Size(layout.width, height));
}

}  // namespace platform
