#pragma once
// The bonuses the player buys with cryptocoins and the colour designs.
//
// A bonus's stored state is the setting "herog_<kind>": bit 0 bought, bit 1
// switched on (DB::getGiftValue). The play screen reads the bonuses when it
// is built; the bonus scene writes them.
enum gs_presents_kind : unsigned {
  pk_crystalls = 0,
  pk_layout_violett = 1,
  pk_layout_pink = 2,
  pk_layout_green = 3,
  pk_layout_blue = 4,
  pk_kosmoguard = 5,
  pk_font_intro = 6,
  pk_font_mark = 7,
  pk_words_num = 8,
  pk_clock = 9,
  pk_auto_delete = 10,
  pk_blitz = 11,
  pk_no_pause = 12,
  pk_black_ramka = 13,
  pk_super_blitz = 14,
};
constexpr unsigned kPresentsKindCount = 15;

// The colour designs, DB::getLayoutIdx(); 4 and above mean the default.
enum lt_kind : unsigned {
  lt_violett = 0,
  lt_pink = 1,
  lt_green = 2,
  lt_blue = 3,
  lt_default = 4,
};

// Bit 1 of the stored state; false without a store.
bool is_present_switched_on(gs_presents_kind kind);
