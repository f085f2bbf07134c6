#include "scenes/scene_texts.h"

#include "base/locales.h"
#include "base/registry.h"
#include "text/game_string_manager.h"
#include "ui/to_utf8.h"

std::u32string scene_wide_text(ge_localized_strings index) {
  GameStringManager* strings = get_string_manager();
  if (!strings) return {};
  const char32_t* text = strings->get_localized_string(index, ge_cur_locale);
  return text ? std::u32string(text) : std::u32string();
}

std::string scene_text(ge_localized_strings index) { return to_utf8(scene_wide_text(index).c_str()); }

std::u32string with_numbers(std::u32string text, std::initializer_list<int> numbers) {
  std::size_t from = 0;
  for (int number : numbers) {
    std::size_t at = text.find(U"%d", from);
    if (at == std::u32string::npos) break;
    std::string digits = std::to_string(number);
    text.replace(at, 2, std::u32string(digits.begin(), digits.end()));
    from = at + digits.size();
  }
  return text;
}
