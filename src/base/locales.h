#pragma once
// The game's languages. The locale name prefixes every per-language setting
// key ("%s_word_id" gives "en_word_id") and is the "lang" parameter of every
// analytics event.
#include <cstdint>
#include <vector>

enum GameLocales : int32_t {
  GE_LOCALE_RU = 0,
  GE_LOCALE_EN = 1,
};

// The language in use; set at start-up from the stored choice.
extern GameLocales ge_cur_locale;

// Russian first: the language selector shows them in this order.
std::vector<GameLocales> get_all_locales();

// "ru" for Russian, "en" for English; any other value counts as Russian,
// as it does everywhere else in the game.
const char* get_locale_name(GameLocales locale);
