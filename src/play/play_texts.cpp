/*
 * Fills one placeholder of a localized text with a value.
 */
#include "play/play_texts.h"

#include "ui/localized_text.h"

std::string play_text_with(ge_localized_strings index, const std::string& value) {
  std::string text = localized_utf8(index);
  // A "%s" is taken even if a "%d" stands before it.
  for (const char* mark : {"%s", "%d"}) {
    if (size_t at = text.find(mark); at != std::string::npos) return text.replace(at, 2, value);
  }
  return text;
}
