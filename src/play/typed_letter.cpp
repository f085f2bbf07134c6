/*
 * Folds a typed character to its capital by its offset within a contiguous code range.
 */
#include "play/typed_letter.h"

char32_t pad_letter_of(char32_t c, GameLocales locale) {
  if (locale == GE_LOCALE_EN) {
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    return c >= U'A' && c <= U'Z' ? c : 0;
  }
  // Ё and ё lie outside the ranges tested below, which would give 0 for them.
  if (c == U'ё' || c == U'Ё') return U'Е';
  if (c >= U'а' && c <= U'я') return c - U'а' + U'А';
  return c >= U'А' && c <= U'Я' ? c : 0;
}
