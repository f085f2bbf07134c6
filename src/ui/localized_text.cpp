/*
 * Looks texts up by id for the current locale at each call, so a change of language shows in the
 * next lookup.
 */
#include "ui/localized_text.h"

#include "base/locales.h"
#include "base/registry.h"
#include "text/game_string_manager.h"
#include "ui/to_utf8.h"

std::u32string localized_wide(unsigned text_id) {
  GameStringManager* strings = get_string_manager();
  const char32_t* text = strings ? strings->get_localized_string(text_id, ge_cur_locale) : nullptr;
  // An id without a text gives an empty string too, so callers never handle a null.
  return text ? std::u32string(text) : std::u32string();
}

std::string localized_utf8(unsigned text_id) { return to_utf8(localized_wide(text_id).c_str()); }
