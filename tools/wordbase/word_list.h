#pragma once

#include <string>
#include <vector>

#include "wordbase/list_notes.h"

namespace wordbase {

// One accepted line of a word list.
struct WordEntry {
  int line = 0;
  int id = 0;
  int difficulty = 0;
  std::u32string word;
  std::vector<std::u32string> associations;
};

// A refusal or a warning about a line; line 0 speaks of the whole file. A
// strict warning is one a strict check (`--strict`) refuses.
struct Issue {
  int line = 0;
  std::string message;
  bool warning = false;
  bool strict = false;
};

// A topic heading (a plain comment line) and the entries below it.
struct Topic {
  std::string name;
  size_t words = 0;
};

// A word list after checking. `entries` holds the lines that passed, in file order.
struct CheckedList {
  std::string fileName;
  std::vector<WordEntry> entries;
  std::vector<Topic> topics;  // with words, by first appearance; a repeated heading adds up
  std::vector<Issue> issues;
  ListNotes notes;
  size_t acceptedPairs = 0;  // pair warnings settled by '# accepted:' lines

  bool ok(bool strict = false) const;  // no refusals; when strict, no strict warnings either
  size_t errorCount() const;
  size_t warningCount() const;
  size_t strictCount() const;
  // "en.txt:12: reason", "en.txt:12: warning: reason", "en.txt:12: warning [strict]: reason",
  // or "en.txt: reason" for line 0.
  std::string describe(const Issue& issue) const;
};

}  // namespace wordbase
