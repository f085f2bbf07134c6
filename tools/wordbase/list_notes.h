#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wordbase {

// A pair of hidden words the editors looked at and kept: `# accepted: A B`.
struct AcceptedPair {
  int line = 0;
  std::u32string first, second;
};

// A shipped id whose word changed spelling or number: `# renamed: 123 DONUT DOUGHNUT`.
struct Rename {
  int line = 0;
  int id = 0;
  std::u32string from, to;
};

// What the tagged comment lines of a list say. Any other comment is a topic heading.
//   # retired: 17, 42          ids never to be used again
//   # proper names: 821, 822   ids whose word is a proper name
//   # accepted: A B            a pair warning decided
//   # renamed: 123 OLD NEW     the same word, respelt, keeps its id
struct ListNotes {
  std::map<int, int> retired;      // id -> line
  std::map<int, int> properNames;  // id -> line
  std::vector<AcceptedPair> accepted;
  std::vector<Rename> renamed;
};

// Reads the body of a comment (the text after '#') into `notes` when it is
// tagged and returns true; returns false for a heading. What makes a tagged
// line unusable is added to `errors`.
bool readNote(int line, std::u32string_view body, ListNotes& notes,
              std::vector<std::string>& errors);

}  // namespace wordbase
