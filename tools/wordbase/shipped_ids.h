#pragma once
// The ids of the base last shipped, so an id stays with its word: the game
// carries a player's passed marks from one version of a base to the next by id.
//
// The table (`en.ids` beside `en.txt`) holds one line per id:
//   12|APPLE   the word the id stood for
//   23|        an id retired by then
// Blank lines and '#' comments are ignored.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "wordbase/list_notes.h"
#include "wordbase/word_list.h"

namespace wordbase {

struct ShippedIds {
  std::map<int, std::u32string> words;
  std::set<int> retired;
};

// Reads a table; each faulty line adds "line N: reason" to `errors` and is skipped.
ShippedIds parseShippedIds(std::string_view text, std::vector<std::string>& errors);

// The table of a checked list, ids in order, below a header comment: what to
// commit when a version ships.
std::string formatShippedIds(const std::vector<WordEntry>& entries, const ListNotes& notes);

// Holds the list to the table. Refused: an id that stood for another word
// (unless a `# renamed:` line says it is the same word respelt), a retired id
// in use, a rename line that does not fit. Strict warnings: a shipped or
// retired id missing from the list and its `# retired:` lines, a shipped word
// under a new id. `listedIds`
// holds the ids of every entry line, refused ones too.
std::vector<Issue> checkShippedIds(const ShippedIds& shipped, const ListNotes& notes,
                                   const std::vector<WordEntry>& entries,
                                   const std::set<int>& listedIds);

}  // namespace wordbase
