#pragma once
// The label of a message: all runs joined into one centred label of font 1
// in `base_colour`, fitted to the area so that `lines` lines fill its
// height (add_label). The letters of every run whose colour or scale
// differs from the plain text are then recoloured and scaled one by one;
// spaces and line breaks, which have no letter, are skipped.
//
//   add_rich_label(dialog, {{U"Guess "}, {U"the word", yellow, 1.2f}}, Color4B::WHITE, area, 3);
#include "platform/scene/label.h"
#include "ui/node_area.h"
#include "ui/text_item.h"

// The label, or nullptr when it cannot be made (no font).
platform::Label* add_rich_label(platform::Node* parent, const text_items& items, const platform::Color4B& base_colour,
                                const node_area& area, unsigned lines);
