/*
 * Holds the bonus screen's fixed data and the rules that depend on the kind of bonus. Pictures and
 * event names are tables indexed by the kind; dialog texts and exclusions are chosen by switches.
 * Only stored_gift_value touches the store, and it turns a failed read into 0. The screen is
 * expected to sort out the kind first, since the switches answer for kinds outside their group as
 * well.
 */
#include "scenes/gift_cells.h"

#include "base/registry.h"
#include "storage/db.h"
#include "storage/store_guard.h"

namespace {

// A cell's picture and where it sits, as fractions of the cell.
constexpr gift_cell_content kContents[kPresentsKindCount] = {
    {"gift_crystall.png", 0.5f, 0.52f, 0.9f, 0.9f},      {"gift_layout.png", 0.5f, 0.46f, 0.9f, 0.9f},
    {"gift_layout.png", 0.5f, 0.46f, 0.9f, 0.9f},        {"gift_layout.png", 0.5f, 0.46f, 0.9f, 0.9f},
    {"gift_layout.png", 0.5f, 0.46f, 0.9f, 0.9f},        {"gift_kosmoguard.png", 0.5f, 0.46f, 0.9f, 0.9f},
    {"gift_letters1.png", 0.5f, 0.5f, 0.9f, 0.82f},      {"gift_letters2.png", 0.5f, 0.5f, 0.9f, 0.7f},
    {"gift_wordsindicator.png", 0.5f, 0.46f, 0.9f, 0.9f}, {"gift_clock.png", 0.5f, 0.46f, 0.9f, 0.9f},
    {"gift_autoerase.png", 0.5f, 0.46f, 0.9f, 0.9f},     {"gift_blitz.png", 0.5f, 0.46f, 0.9f, 0.9f},
    {"gift_nonstop.png", 0.5f, 0.46f, 0.9f, 0.9f},       {"gift_dark_panel.png", 0.5f, 0.5f, 0.9f, 0.9f},
    {"gift_super_blitz.png", 0.5f, 0.56f, 0.9f, 0.9f},
};

// Indexed by kind like kContents, so both tables must follow the order of the enumeration; a kind
// added in the middle shifts every entry after it.
constexpr const char* kEventNames[kPresentsKindCount] = {
    "crystalls",         "layout_violett", "layout_pink", "layout_green", "layout_blue",
    "kosmoguard",        "font_intro_medium", "font_mark", "words_num",    "clock",
    "auto_delete",       "blitz",          "no_pause",    "black_ramka",  "super_blitz",
};

}  // namespace

// A kind past the end gets the first cell's picture, so the reference returned is valid for it
// too.
const gift_cell_content& gift_content(gs_presents_kind kind) { return kContents[kind < kPresentsKindCount ? unsigned(kind) : 0u]; }

const char* gift_event_name(gs_presents_kind kind) { return kind < kPresentsKindCount ? kEventNames[kind] : ""; }

// Blue is the default, so a kind that is no design also gets the blue answer; ask is_layout_cell
// first.
layout_cell layout_of(gs_presents_kind kind) {
  switch (kind) {
    case pk_layout_violett:
      return {{pk_layout_green, pk_layout_blue, pk_layout_pink}, GE_STR_BUY_VIOLET_DESIGN, GE_STR_VIOLET_DESIGN_ON,
              lt_violett};
    case pk_layout_pink:
      return {{pk_layout_green, pk_layout_blue, pk_layout_violett}, GE_STR_BUY_PINK_DESIGN, GE_STR_PINK_DESIGN_ON,
              lt_pink};
    case pk_layout_green:
      return {{pk_layout_blue, pk_layout_pink, pk_layout_violett}, GE_STR_BUY_GREEN_DESIGN, GE_STR_GREEN_DESIGN_ON,
              lt_green};
    default:
      return {{pk_layout_green, pk_layout_pink, pk_layout_violett}, GE_STR_BUY_BLUE_DESIGN, GE_STR_BLUE_DESIGN_ON,
              lt_blue};
  }
}

// Super-blitz is the default. The crystals, the kosmoguard and the designs have no entry and must
// be handled before this is called.
simple_cell simple_of(gs_presents_kind kind) {
  switch (kind) {
    case pk_font_intro:
      return {GE_STR_BUY_INTRO_FONT, GE_STR_INTRO_FONT_ADDED, GE_STR_INTRO_FONT_REMOVED};
    case pk_font_mark:
      return {GE_STR_BUY_MARCK_FONT, GE_STR_MARCK_FONT_ADDED, GE_STR_MARCK_FONT_REMOVED};
    case pk_words_num:
      return {GE_STR_BUY_LEVELS_RECORD, GE_STR_LEVELS_RECORD_ADDED, GE_STR_LEVELS_RECORD_REMOVED};
    case pk_clock:
      return {GE_STR_BUY_CLOCK, GE_STR_CLOCK_ADDED, GE_STR_CLOCK_REMOVED};
    case pk_auto_delete:
      return {GE_STR_BUY_AUTO_REMOVE, GE_STR_AUTO_REMOVE_ON, GE_STR_AUTO_REMOVE_OFF};
    case pk_blitz:
      return {GE_STR_BUY_BLITZ, GE_STR_BLITZ_ON, GE_STR_BLITZ_OFF};
    case pk_no_pause:
      return {GE_STR_BUY_NON_STOP, GE_STR_NON_STOP_ON, GE_STR_NON_STOP_OFF};
    case pk_black_ramka:
      return {GE_STR_BUY_DARK_PANEL, GE_STR_DARK_PANEL_ADDED, GE_STR_DARK_PANEL_REMOVED};
    default:
      return {GE_STR_BUY_SUPER_BLITZ, GE_STR_SUPER_BLITZ_ADDED, GE_STR_SUPER_BLITZ_REMOVED};
  }
}

// Each exclusion is entered on both sides, so it works whichever bonus is switched on last. Blitz
// and non-stop exclude super-blitz but not each other.
std::vector<gs_presents_kind> excluded_by(gs_presents_kind kind) {
  switch (kind) {
    case pk_font_intro:
      return {pk_font_mark};
    case pk_font_mark:
      return {pk_font_intro};
    case pk_blitz:
    case pk_no_pause:
      return {pk_super_blitz};
    case pk_super_blitz:
      return {pk_no_pause, pk_blitz};
    default:
      return {};
  }
}

// Relies on the four design kinds standing next to each other, violet first and blue last.
bool is_layout_cell(gs_presents_kind kind) { return kind >= pk_layout_violett && kind <= pk_layout_blue; }

int stored_gift_value(gs_presents_kind kind) {
  DB* store = get_db_manager();
  // A 0 reads as neither bought nor on, so a bonus whose value cannot be read appears locked.
  return store ? guarded_or("getGiftValue", 0, [&] { return store->getGiftValue(kind); }) : 0;
}
