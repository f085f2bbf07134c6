#pragma once
// A typed character as a pad letter of the current language: Latin A–Z in
// English, Cyrillic А–Я in Russian, either case; Ё and ё count as Е, as
// the word lists write it. Anything else gives 0.
#include "base/locales.h"

char32_t pad_letter_of(char32_t typed, GameLocales locale);
