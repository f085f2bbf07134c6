#include "service_screens/dialog_texts.h"

#include "ui/add_nodes.h"

platform::Label* add_wrapped_label(platform::Node* parent, const std::string& text, int font_id,
                                   const platform::Color4B& colour, const node_area& area, unsigned max_lines) {
  platform::Label* label = add_label(parent, text, font_id, colour, area, platform::TextAlignment::Center, 1);
  if (!label || label->getLineHeight() <= 0) return label;
  // n lines fill the height at 1/n of the one-line scale and may be n times
  // as wide; take the first n the wrapped text needs no more lines than.
  for (unsigned lines = 2; lines <= max_lines && unsigned(label->getStringNumLines()) > lines - 1; ++lines) {
    float scale = area.size.height / (label->getLineHeight() * float(lines));
    label->setScale(scale);
    label->setDimensions(area.size.width / scale, 0);
  }
  return label;
}
