#pragma once
// Texts of the localized table in the language in use, for the screens:
// wide where a dialog counts characters, UTF-8 for labels.
#include <string>

// Text `text_id` of the current language; "" without a string manager.
std::u32string localized_wide(unsigned text_id);
std::string localized_utf8(unsigned text_id);
