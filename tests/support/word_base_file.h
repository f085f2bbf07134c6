#pragma once
// Word bases for fixtures, written with plain SQL in the schema (and index)
// the content build gives the shipped bases.
#include <string>
#include <vector>

// One row of a fixture word base.
struct FixtureWord {
  int id;
  std::string word;
  int difficulty;
  const char* passed;  // nullptr for NULL
  std::vector<std::string> definitions;
};

// A word base at `path` with the given version row and words.
void make_word_base(const std::string& path, int version, const std::vector<FixtureWord>& words);
