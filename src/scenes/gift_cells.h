#pragma once
// The fifteen cells of the bonus screen as data: what each shows, the name
// its purchase is logged by, the texts of its dialogs, the design cells'
// designs, the bonuses one switches off, and the stored value's two bits.
#include <vector>

#include "game/presents_kind.h"
#include "text/localized_strings.h"

// A cell's picture and where it sits, as fractions of the cell.
struct gift_cell_content {
  const char* frame;
  float x, y, w, h;
};

// A design cell: the other three design cells, its texts and its design.
struct layout_cell {
  gs_presents_kind others[3];
  ge_localized_strings question, on_text;
  lt_kind layout;
};

// An on/off bonus: its question, "is on" and "is off" texts.
struct simple_cell {
  ge_localized_strings question, on_text, off_text;
};

const gift_cell_content& gift_content(gs_presents_kind kind);
// The name of a bonus in the analytics ("layout_violett", ...); "" past the last.
const char* gift_event_name(gs_presents_kind kind);
bool is_layout_cell(gs_presents_kind kind);
// For the cells 1 to 4.
layout_cell layout_of(gs_presents_kind kind);
// For the cells 6 to 14.
simple_cell simple_of(gs_presents_kind kind);
// The bonuses switched off when `kind`, bought already, is switched on:
// one font at a time, and super-blitz never with blitz or non-stop.
std::vector<gs_presents_kind> excluded_by(gs_presents_kind kind);

// The stored value of a bonus (0 without a store or when it cannot be read)
// and its two bits.
int stored_gift_value(gs_presents_kind kind);
inline bool is_gift_bought(int value) { return value & 1; }
inline bool is_gift_on(int value) { return value & 2; }
