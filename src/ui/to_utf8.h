#pragma once
// Wide texts (the localized table's 4-byte characters) for labels.
#include <string>

// The first 256 characters at most of the zero-terminated `wide`, each cut
// to 16 bits and read as UTF-16, in UTF-8; "" for null or text that is not
// valid UTF-16 (a lone surrogate).
std::string to_utf8(const char32_t* wide);
