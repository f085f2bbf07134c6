#pragma once
// One-line labels that must stay inside their box whatever the text: a word
// on a key, an association on its plate.
#include <string>

#include "platform/scene/label.h"

// Shows `text` on one line (no wrapping) at `base_scale`, or smaller when
// that would be wider than `width` (in the parent's units). Sets the text
// only when it changed, so a label updated every frame keeps its letters.
// A null label is ignored.
void set_label_line(platform::Label* label, const std::string& text, float base_scale, float width);
