/*
 * Holds the current language, Russian until changed, and the languages' short names.
 */
#include "base/locales.h"

GameLocales ge_cur_locale = GE_LOCALE_RU;

std::vector<GameLocales> get_all_locales() { return {GE_LOCALE_RU, GE_LOCALE_EN}; }

const char* get_locale_name(GameLocales locale) { return locale == GE_LOCALE_EN ? "en" : "ru"; }
