/*
 * Joins styled runs into one label, then restyles its letters by index. Each run is converted
 * separately, so that its UTF-8 piece, already cut by to_utf8, gives the run's exact share of the
 * joined text.
 */
#include "ui/rich_label.h"

#include "platform/scene/sprite.h"
#include "ui/add_nodes.h"
#include "ui/to_utf8.h"

namespace {

constexpr int kMessageFont = 1;

// Skips continuation bytes (10xxxxxx), so a two-byte "é" counts as one character.
size_t count_characters(const std::string& utf8) {
  size_t count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

void style_letters(platform::Label* label, size_t first, size_t count, const text_item& item) {
  for (size_t i = first; i < first + count; ++i) {
    platform::Sprite* letter = label->getLetter(i);
    if (!letter) continue;
    letter->setColor(item.color.rgb());
    // Multiplies, so that the scale the letter already has is kept.
    letter->setScale(letter->getScale() * item.scale);
  }
}

}  // namespace

platform::Label* add_rich_label(platform::Node* parent, const text_items& items, const platform::Color4B& base_colour,
                                const node_area& area, unsigned lines) {
  std::vector<std::string> pieces;
  std::string text;
  for (const text_item& item : items) {
    pieces.push_back(to_utf8(item.text.c_str()));
    text += pieces.back();
  }
  platform::Label* label =
      add_label(parent, text, kMessageFont, base_colour, area, platform::TextAlignment::Center, lines);
  if (!label) return nullptr;
  size_t first = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    size_t count = count_characters(pieces[i]);
    const text_item& item = items[i];
    if (item.color.rgb() != base_colour.rgb() || item.scale != 1.0f) style_letters(label, first, count, item);
    // Advances past unstyled runs too: after a plain "Guess " the next run starts at letter 6.
    first += count;
  }
  return label;
}
