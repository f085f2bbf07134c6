/*
 * Fits a label to a width by scaling it down, never by wrapping or cutting the text.
 */
#include "ui/label_fit.h"

#include <algorithm>

void set_label_line(platform::Label* label, const std::string& text, float base_scale, float width) {
  if (!label) return;
  // Fixed dimensions would make the content size report the box, not the text's own width.
  if (label->getDimensions().width != 0 || label->getDimensions().height != 0) label->setDimensions(0, 0);
  if (label->getString() != text) label->setString(text);
  float text_width = label->getContentSize().width;
  float scale = base_scale;
  // A text 200 wide at base scale 1.5 would take 300; for a width of 150 the scale becomes 0.75. A
  // negative width counts as 0.
  if (text_width * scale > width && text_width > 0) scale = std::max(width, 0.0f) / text_width;
  label->setScale(scale);
}
