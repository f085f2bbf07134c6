/*
 * Judges one entry at a time: the letters and length of its word, its difficulty against that
 * length, and its associations. Each check returns finished message texts without line numbers,
 * and an empty string or list means nothing was refused. The checks share no state and may be
 * called in any order. The file-local helpers stop at the first fault, so one bad word or
 * association gives a single message about its characters.
 */
#include "wordbase/entry_rules.h"

#include <set>

#include "wordbase/list_text.h"
#include "wordbase/stem.h"
#include "wordbase/utf8.h"

namespace wordbase {

namespace {

// The first reason a character makes the word unusable, or empty.
std::string letterFault(Language language, char32_t c) {
  if (isWordLetter(language, c)) return {};
  if (c == U' ') return "space in the word";
  if (c == U'-') return "hyphen in the word";
  if (language == Language::ru && c == kCapitalYo) return "letter 'Ё' in the word (write Е)";
  // isSmallLetter knows both alphabets, so a small Cyrillic letter in an English word is reported
  // as a case fault, not as a foreign letter.
  if (isSmallLetter(c)) return "word is not in capitals";
  // A Latin 'A' in a Russian word ends here: it looks like the Cyrillic letter but is another code
  // point.
  return "letter " + quoted(std::u32string(1, c)) + " is outside the alphabet";
}

bool isAssociationMark(char32_t c) {
  return c == U' ' || c == U'-' || c == U'\'' || (c >= U'0' && c <= U'9');
}

// The reason one association is refused, or empty.
std::string associationFault(Language language, const std::u32string& word,
                             const std::u32string& association) {
  if (association.empty()) return "empty association";
  const std::string name = "association " + quoted(association);
  // Length counts code points, not bytes: 16 pass, 17 are refused.
  if (association.size() > kMaxAssociationLength) {
    return name + " is over " + std::to_string(kMaxAssociationLength) + " characters";
  }
  for (char32_t c : association) {
    if (isCapitalLetter(language, c) || isAssociationMark(c)) continue;
    if (isSmallLetter(c)) return name + " is not in capitals";
    return name + " has " + quoted(std::u32string(1, c)) + ", outside the alphabet";
  }
  // Comes last, so givesAway sees only associations whose length and characters have passed.
  if (givesAway(language, word, association)) return name + " gives the word away";
  return {};
}

}  // namespace

std::vector<std::string> checkWord(Language language, const std::u32string& word) {
  std::vector<std::string> errors;
  for (char32_t c : word) {
    if (auto fault = letterFault(language, c); !fault.empty()) {
      errors.push_back(fault);
      break;
    }
  }
  // Tested even after a letter fault, so a word such as 'a' gets two messages. An empty word skips
  // the loop above and is refused here.
  if (word.size() < kMinWordLetters || word.size() > kMaxWordLetters) {
    errors.push_back("word " + quoted(word) + " has " + std::to_string(word.size()) +
                     " letters (2 to 14 allowed)");
  }
  return errors;
}

size_t maxSimpleLetters(Language language) { return language == Language::en ? 6 : 7; }

std::string difficultyFault(Language language, const std::u32string& word, int difficulty) {
  // A word exactly at the limit passes: in English 6 letters may have difficulty 1 and 7 may not.
  if (difficulty != 1 || word.size() <= maxSimpleLetters(language)) return {};
  return "word " + quoted(word) + " has " + std::to_string(word.size()) +
         " letters, too long for difficulty 1 (at most " +
         std::to_string(maxSimpleLetters(language)) + ")";
}

Verdict checkAssociations(Language language, const std::u32string& word,
                          const std::vector<std::u32string>& associations) {
  Verdict verdict;
  const size_t count = associations.size();
  // Counts everything given, faulty or repeated ones included: 0 to 3 is an error, 4 or 5 a
  // warning, 6 to 16 silent, 17 an error.
  if (count < kMinAssociations) {
    verdict.errors.push_back(std::to_string(count) + " associations (at least 4 needed)");
  } else if (count > kMaxAssociations) {
    verdict.errors.push_back(std::to_string(count) + " associations (at most 16)");
  } else if (count < kFewAssociations) {
    verdict.warnings.push_back("only " + std::to_string(count) + " associations (aim for 6)");
  }
  std::set<std::u32string> seen;
  for (const auto& association : associations) {
    if (auto fault = associationFault(language, word, association); !fault.empty()) {
      verdict.errors.push_back(fault);
    } else if (!seen.insert(association).second) {
      // Only associations without a fault enter `seen`; a faulty one written twice reports its own
      // fault twice instead.
      verdict.errors.push_back("association " + quoted(association) + " repeated");
    }
  }
  return verdict;
}

}  // namespace wordbase
