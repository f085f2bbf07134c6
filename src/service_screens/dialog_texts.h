#pragma once
// Labels of the service dialogs that must stay inside their area whatever
// the language.
#include <string>

#include "platform/base/color.h"
#include "platform/scene/label.h"
#include "ui/node_area.h"

// A centred label of font `font_id` laid out for one line, as add_label
// does; a text that wraps takes as many lines as it needs at a smaller
// scale, so all of it stays inside the area's height (up to `max_lines`,
// beyond which it overflows). Null when the font is missing.
platform::Label* add_wrapped_label(platform::Node* parent, const std::string& text, int font_id,
                                   const platform::Color4B& colour, const node_area& area, unsigned max_lines = 4);
