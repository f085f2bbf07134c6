#pragma once

#include <string>
#include <string_view>

#include "wordbase/language.h"
#include "wordbase/shipped_ids.h"
#include "wordbase/word_list.h"

namespace wordbase {

// Reads a word list (format: assets/words/README.md) and applies every rule:
// the word's letters and length, the associations, unique words, unique ids
// and no retired id, then the rules over the whole list and, given a table of
// the shipped ids, that every id keeps its word. Every fault of every line is
// reported, so one run shows all that needs fixing. `fileName` prefixes the messages.
CheckedList checkWordList(std::string_view text, std::string fileName, Language language,
                          const ShippedIds* shipped = nullptr);

// The same for a file, held to the table beside it (`en.ids` for `en.txt`)
// when there is one. A file that cannot be read is one refusal at line 0; so
// is each faulty line of the table.
CheckedList checkWordListFile(const std::string& path, Language language);

}  // namespace wordbase
