/*
 * Finds entries too close to each other and associations used too often, by turning the list
 * inside out. usesOf maps each association to its entries, and sharedAssociations turns that into
 * the associations each pair has in common. The shared-count rule and addListedWords both read
 * that one table, while addStemPrefixes works from the words alone. Entries are known by index, so
 * the results hold only while the entry vector keeps its order. Pairs are keyed lower index first,
 * and each pass relies on this to recognise a pair it has met.
 */
#include "wordbase/list_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include "wordbase/list_text.h"
#include "wordbase/stem.h"
#include "wordbase/utf8.h"

namespace wordbase {

namespace {

using Pair = std::pair<size_t, size_t>;
using Uses = std::map<std::u32string, std::vector<size_t>>;

Pair ordered(size_t a, size_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }

// The entries of each association, Ё written Е.
Uses usesOf(const std::vector<WordEntry>& entries) {
  Uses uses;
  for (size_t i = 0; i < entries.size(); ++i) {
    for (const auto& association : entries[i].associations) {
      auto& list = uses[normalised(association)];
      // Entries are visited in index order, so a repeat within one entry can only be the last
      // item. This matters when folding joins two spellings, one with Ё and one with Е. It also
      // keeps each list ascending, which sharedAssociations needs.
      if (list.empty() || list.back() != i) list.push_back(i);
    }
  }
  return uses;
}

// As each user list is ascending, the keys made here match those of ordered(). An association with
// n users touches n(n-1)/2 pairs: 12 users make 66. A pair that shares nothing has no key at all.
std::map<Pair, std::vector<std::u32string>> sharedAssociations(const Uses& uses) {
  std::map<Pair, std::vector<std::u32string>> shared;
  for (const auto& [association, users] : uses) {
    for (size_t a = 0; a < users.size(); ++a) {
      for (size_t b = a + 1; b < users.size(); ++b)
        shared[{users[a], users[b]}].push_back(association);
    }
  }
  return shared;
}

std::string named(const WordEntry& entry) {
  return encodeUtf8(entry.word) + " (line " + std::to_string(entry.line) + ")";
}

std::string joined(const std::vector<std::u32string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : ", ") + encodeUtf8(word);
  return text;
}

void addListedWords(const std::vector<WordEntry>& entries,
                    const std::map<Pair, std::vector<std::u32string>>& shared,
                    std::vector<SimilarPair>& pairs) {
  std::map<std::u32string, size_t> byWord;
  // If a word stands in the list twice, its first entry is the one found.
  for (size_t i = 0; i < entries.size(); ++i) byWord.emplace(entries[i].word, i);
  std::set<Pair> seen;  // two words may list each other
  for (size_t i = 0; i < entries.size(); ++i) {
    for (const auto& association : entries[i].associations) {
      auto listed = byWord.find(normalised(association));
      // Skips associations that are not hidden words, and an entry that lists its own word.
      if (listed == byWord.end() || listed->second == i) continue;
      // With the limits at 2 and 3, only pairs sharing exactly two associations get past this. The
      // listed word itself counts among them only if both entries hold it as an association.
      auto both = shared.find(ordered(i, listed->second));
      // From kSharedForSimilarPair on, the shared associations alone report the pair.
      if (both == shared.end() || both->second.size() < kSharedBesideListedWord ||
          both->second.size() >= kSharedForSimilarPair) {
        continue;
      }
      // If CAT lists DOG and DOG lists CAT, the pair is reported once, from the entry that comes
      // first.
      if (!seen.insert(both->first).second) continue;
      auto [first, second] = both->first;
      pairs.push_back({first, second,
                       named(entries[i]) + " lists " + named(entries[listed->second]) +
                           " as an association, and they share " +
                           std::to_string(both->second.size()) + " more: " + joined(both->second)});
    }
  }
}

void addStemPrefixes(Language language, const std::vector<WordEntry>& entries,
                     std::vector<SimilarPair>& pairs) {
  std::vector<std::pair<std::u32string, size_t>> sorted;
  for (size_t i = 0; i < entries.size(); ++i) sorted.emplace_back(entries[i].word, i);
  // Sorting puts all words that begin with the same letters side by side, so each stem needs one
  // search and a short walk instead of a pass over the whole list.
  std::sort(sorted.begin(), sorted.end());
  std::set<Pair> seen;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::u32string stem = stemOf(language, entries[i].word);
    // A very short stem would pair its entry with each word that happens to start with the same
    // few letters.
    if (stem.size() < kMinStemLength) continue;
    // Index 0 is the smallest second member, so the search lands on the first word not below the
    // stem, a word equal to the stem included. The walk ends at the first word that no longer
    // starts with it.
    for (auto it = std::lower_bound(sorted.begin(), sorted.end(), std::pair{stem, size_t{0}});
         it != sorted.end() && it->first.starts_with(stem); ++it) {
      // The run may hold the entry itself. When each stem starts the other's word, only the first
      // find is reported.
      if (it->second == i || !seen.insert(ordered(i, it->second)).second) continue;
      auto [first, second] = ordered(i, it->second);
      pairs.push_back({first, second,
                       named(entries[it->second]) + " starts with " + encodeUtf8(stem) +
                           ", the stem of " + named(entries[i])});
    }
  }
}

}  // namespace

std::vector<SimilarPair> findSimilarPairs(Language language,
                                          const std::vector<WordEntry>& entries) {
  const auto shared = sharedAssociations(usesOf(entries));
  std::vector<SimilarPair> pairs;
  for (const auto& [pair, associations] : shared) {
    // Pairs with fewer in common are left to addListedWords, whose upper limit is this same
    // constant, so the two rules never report one pair twice.
    if (associations.size() < kSharedForSimilarPair) continue;
    pairs.push_back({pair.first, pair.second,
                     named(entries[pair.first]) + " and " + named(entries[pair.second]) +
                         " share " + std::to_string(associations.size()) +
                         " associations: " + joined(associations)});
  }
  addListedWords(entries, shared, pairs);
  addStemPrefixes(language, entries, pairs);
  return pairs;
}

std::vector<OverusedAssociation> findOverusedAssociations(const std::vector<WordEntry>& entries) {
  std::vector<OverusedAssociation> overused;
  for (auto& [association, users] : usesOf(entries)) {
    if (users.size() > kMaxEntriesPerAssociation) overused.push_back({association, users});
  }
  // The map gives alphabetical order; this restores list order. front() is there because each kept
  // association has more than kMaxEntriesPerAssociation users.
  std::sort(overused.begin(), overused.end(),
            [](const auto& a, const auto& b) { return a.entries.front() < b.entries.front(); });
  return overused;
}

}  // namespace wordbase
