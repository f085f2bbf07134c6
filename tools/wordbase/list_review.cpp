/*
 * Turns what the whole-list rules find into entries of `list.issues`. The reviews here add
 * warnings only; refusals can come in through checkShippedIds. Each review reads `list.entries` by
 * index and leaves it unchanged, which keeps the indices from the rules valid. The strict flag on
 * a warning decides whether a strict run refuses the list for it.
 */
#include "wordbase/list_review.h"

#include <algorithm>
#include <map>
#include <set>

#include "wordbase/list_rules.h"
#include "wordbase/list_text.h"
#include "wordbase/utf8.h"

namespace wordbase {

namespace {

using WordPair = std::pair<std::u32string, std::u32string>;

// Makes one key for a pair whatever the order of its words or the use of Ё: 'B A' and 'A B' both
// become {A, B}. Notes and found pairs must both go through it to meet in the map.
WordPair pairOf(std::u32string a, std::u32string b) {
  a = normalised(a);
  b = normalised(b);
  return a < b ? WordPair{a, b} : WordPair{b, a};
}

void warn(CheckedList& list, int line, std::string message, bool strict) {
  list.issues.push_back({line, std::move(message), true, strict});
}

void reviewPairs(Language language, const ListNotes& notes, CheckedList& list) {
  std::map<WordPair, bool> accepted;  // -> settled a warning
  // A pair accepted on two lines shares one key, and so one flag.
  for (const auto& pair : notes.accepted) accepted.emplace(pairOf(pair.first, pair.second), false);
  for (const auto& pair : findSimilarPairs(language, list.entries)) {
    const auto& second = list.entries[pair.second];
    auto decided = accepted.find(pairOf(list.entries[pair.first].word, second.word));
    if (decided != accepted.end()) {
      decided->second = true;
      // Counts settled warnings, not pairs: findSimilarPairs may return a pair once for each
      // reason, and one accepted line settles them all.
      ++list.acceptedPairs;
    } else {
      // `second` is the higher index, so the warning stands at the later entry.
      warn(list, second.line, pair.reason, true);
    }
  }
  std::set<std::u32string> words;
  for (const auto& entry : list.entries) words.insert(entry.word);
  for (const auto& pair : notes.accepted) {
    for (const auto* word : {&pair.first, &pair.second}) {
      // Looked up as written, without the folding of pairOf, so a note spelt with Ё finds only a
      // word spelt the same way.
      if (!words.contains(*word)) {
        warn(list, pair.line, "accepted pair names " + quoted(*word) + ", not a word of the list",
             false);
      }
    }
    // If a word is missing, the warning above has said so already. at() cannot throw, since each
    // accepted pair was put into the map at the start.
    if (words.contains(pair.first) && words.contains(pair.second) &&
        !accepted.at(pairOf(pair.first, pair.second))) {
      warn(list, pair.line,
           "accepted pair " + encodeUtf8(pair.first) + " " + encodeUtf8(pair.second) +
               " has nothing to settle",
           false);
    }
  }
}

void reviewAssociationUse(CheckedList& list) {
  for (const auto& overused : findOverusedAssociations(list.entries)) {
    std::string users;
    for (size_t i : overused.entries) {
      users += (users.empty() ? "" : ", ") + encodeUtf8(list.entries[i].word);
    }
    // An overused association has more than kMaxEntriesPerAssociation users, so front() exists; it
    // is the first entry that uses it.
    warn(list, list.entries[overused.entries.front()].line,
         "association " + quoted(overused.association) + " is in " +
             std::to_string(overused.entries.size()) + " entries (at most " +
             std::to_string(kMaxEntriesPerAssociation) + "): " + users,
         true);
  }
}

void reviewSimpleShare(CheckedList& list) {
  const size_t total = list.entries.size();
  const size_t simple = std::count_if(list.entries.begin(), list.entries.end(),
                                      [](const WordEntry& e) { return e.difficulty == 1; });
  // Cross-multiplied to stay in whole numbers. With 50 words, 15 simple ones give 1500 > 1500 and
  // pass; 16 give 1600 and warn.
  if (total >= kMinListForShare && simple * 100 > total * kMaxSimpleSharePercent) {
    warn(list, 0,
         "difficulty 1 holds " + std::to_string(simple) + " of " + std::to_string(total) +
             " words (aim for at most " + std::to_string(kMaxSimpleSharePercent) + " %)",
         false);
  }
}

void reviewProperNames(Language language, const ListNotes& notes, const std::set<int>& listedIds,
                       CheckedList& list) {
  if (language == Language::en && !notes.properNames.empty()) {
    // One warning covers the whole list of names. The map is ordered by id, so this is the line of
    // the smallest id, not always the first such line.
    warn(list, notes.properNames.begin()->second, "proper names belong in the Russian list only",
         true);
  }
  if (notes.properNames.size() > kMaxProperNames) {
    warn(list, 0,
         std::to_string(notes.properNames.size()) + " proper names (at most " +
             std::to_string(kMaxProperNames) + ")",
         true);
  }
  for (const auto& entry : list.entries) {
    if (notes.properNames.contains(entry.id) && entry.difficulty == 1) {
      warn(list, entry.line, "proper name " + quoted(entry.word) + " at difficulty 1", true);
    }
  }
  for (const auto& [id, line] : notes.properNames) {
    if (!listedIds.contains(id)) {
      warn(list, line,
           "proper names list holds id " + std::to_string(id) + ", not an entry of the list",
           false);
    }
  }
}

}  // namespace

void reviewList(Language language, const ListNotes& notes, const ShippedIds* shipped,
                const std::set<int>& listedIds, CheckedList& list) {
  reviewPairs(language, notes, list);
  reviewAssociationUse(list);
  reviewSimpleShare(list);
  reviewProperNames(language, notes, listedIds, list);
  // Without a table there is nothing to compare with, and the shipped-id rules are skipped.
  if (shipped) {
    auto issues = checkShippedIds(*shipped, notes, list.entries, listedIds);
    list.issues.insert(list.issues.end(), issues.begin(), issues.end());
  }
}

}  // namespace wordbase
