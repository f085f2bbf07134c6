#pragma once

#include <string>
#include <vector>

#include "wordbase/word_list.h"

namespace wordbase {

// Writes the entries as a word base the game opens: the tables
//   word (_id, word, difficulty, passed)   one row per entry, passed empty
//   definition (word_id, definition)       one row per association, in list order
//   settings (name, value)                 the row ('version', version)
// The file is written beside `path` and renamed over it, so a failed build
// never leaves half a base and never spoils the one already there.
// Returns false with `error` set when anything fails.
bool writeWordBase(const std::vector<WordEntry>& entries, const std::string& path, int version,
                   std::string& error);

}  // namespace wordbase
