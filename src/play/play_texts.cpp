#include "play/play_texts.h"

#include "base/locales.h"
#include "base/registry.h"
#include "text/game_string_manager.h"
#include "ui/to_utf8.h"

std::string play_text(ge_localized_strings index) {
  GameStringManager* strings = get_string_manager();
  if (!strings) return "";
  const char32_t* text = strings->get_localized_string(index, ge_cur_locale);
  return text ? to_utf8(text) : "";
}

std::string play_text_with(ge_localized_strings index, const std::string& value) {
  std::string text = play_text(index);
  for (const char* mark : {"%s", "%d"}) {
    if (size_t at = text.find(mark); at != std::string::npos) return text.replace(at, 2, value);
  }
  return text;
}
