#pragma once

#include <string>
#include <vector>

namespace wordbase {

// One accepted line of a word list.
struct WordEntry {
  int line = 0;
  int id = 0;
  int difficulty = 0;
  std::u32string word;
  std::vector<std::u32string> associations;
};

// A refusal or a warning about a line; line 0 speaks of the whole file.
struct Issue {
  int line = 0;
  std::string message;
  bool warning = false;
};

// A word list after checking. `entries` holds the lines that passed, in file order.
struct CheckedList {
  std::string fileName;
  std::vector<WordEntry> entries;
  std::vector<Issue> issues;

  bool ok() const;        // no refusals (warnings allowed)
  size_t errorCount() const;
  // "en.txt:12: reason", "en.txt:12: warning: reason", or "en.txt: reason" for line 0.
  std::string describe(const Issue& issue) const;
};

}  // namespace wordbase
