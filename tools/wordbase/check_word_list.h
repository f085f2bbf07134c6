#pragma once

#include <string>
#include <string_view>

#include "wordbase/language.h"
#include "wordbase/word_list.h"

namespace wordbase {

// Reads a word list (format: assets/words/README.md) and applies every rule:
// the word's letters and length, the associations, unique words, unique ids
// and no retired id. Every fault of every line is reported, so one run shows
// all that needs fixing. `fileName` prefixes the messages.
CheckedList checkWordList(std::string_view text, std::string fileName, Language language);

// The same for a file; a file that cannot be read is one refusal at line 0.
CheckedList checkWordListFile(const std::string& path, Language language);

}  // namespace wordbase
