#pragma once
// Rules that look at the whole list rather than one line: hidden words too
// close to each other, and associations that say too little because half the
// list uses them.
#include <string>
#include <vector>

#include "wordbase/language.h"
#include "wordbase/word_list.h"

namespace wordbase {

constexpr size_t kMaxEntriesPerAssociation = 12;
// Two words sharing this many associations are hard to tell apart from four of them.
constexpr size_t kSharedForSimilarPair = 3;
// A word listed as another's association may share this many more before it is too close.
constexpr size_t kSharedBesideListedWord = 2;

// Two entries (indices into the list, first < second) and why they are too close.
struct SimilarPair {
  size_t first = 0, second = 0;
  std::string reason;
};

// Every pair that shares kSharedForSimilarPair associations or more; where one
// word is the other's association and they share kSharedBesideListedWord more
// (but fewer than kSharedForSimilarPair); where the stem of one
// (kMinStemLength letters or more) starts the other.
// Ё and Е count as one letter. A pair may appear once for each reason.
std::vector<SimilarPair> findSimilarPairs(Language language, const std::vector<WordEntry>& entries);

struct OverusedAssociation {
  std::u32string association;
  std::vector<size_t> entries;  // indices into the list, in list order
};

// Associations in more than kMaxEntriesPerAssociation entries, by first use.
std::vector<OverusedAssociation> findOverusedAssociations(const std::vector<WordEntry>& entries);

}  // namespace wordbase
