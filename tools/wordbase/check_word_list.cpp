/*
 * Checks a word list line by line and returns the accepted entries, notes, topic counts and issues
 * together. A first pass decodes the lines and collects the notes, a second reads the entries
 * under their topic headings, and a review of the whole list follows. Faults become issues with a
 * line number instead of stopping the run. The file variant also loads a table of shipped ids that
 * lies beside the list, and puts that table's faults first.
 */
#include "wordbase/check_word_list.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "wordbase/entry_rules.h"
#include "wordbase/list_review.h"
#include "wordbase/list_text.h"
#include "wordbase/utf8.h"

namespace wordbase {

namespace {

// Holds the state of one check: the result being built, the current topic, and the lines where ids
// and words first appeared. run() moves the result out, so an object serves for a single text.
class ListChecker {
 public:
  ListChecker(std::string fileName, Language language) : language_(language) {
    list_.fileName = std::move(fileName);
  }

  CheckedList run(std::string_view text, const ShippedIds* shipped) {
    const auto lines = linesOf(text);
    std::vector<std::optional<std::u32string>> decoded;
    std::vector<bool> headings;
    for (size_t i = 0; i < lines.size(); ++i) {
      decoded.push_back(decodeUtf8(lines[i]));
      // An undecodable line is no heading, and the test of decoded.back() keeps it from being
      // dereferenced. Line numbers start at 1.
      headings.push_back(decoded.back() && readComment(i + 1, *decoded.back()));
      if (!decoded.back()) refuse(i + 1, "line is not valid UTF-8");
    }
    // Entries after every note, so a retired line may stand below the ids it names.
    for (size_t i = 0; i < lines.size(); ++i) {
      if (headings[i]) {
        // The heading applies to the entries below it until the next one; entries above the first
        // heading count under an empty topic name.
        topic_ = encodeUtf8(*commentBody(*decoded[i]));
      } else if (decoded[i] && !commentBody(*decoded[i]) && !trimmed(*decoded[i]).empty()) {
        readEntry(i + 1, *decoded[i]);
      }
    }
    // Needs the notes and listed ids of both passes, and stands before the sort so that any issue
    // it adds is put in order as well.
    reviewList(language_, list_.notes, shipped, listedIds_, list_);
    // The two passes report separately, so issues are not yet in line order; a stable sort keeps
    // those of one line in the order they were found.
    std::stable_sort(list_.issues.begin(), list_.issues.end(),
                     [](const Issue& a, const Issue& b) { return a.line < b.line; });
    return std::move(list_);
  }

 private:
  void refuse(size_t line, std::string message) {
    list_.issues.push_back({static_cast<int>(line), std::move(message), false, false});
  }

  void warn(size_t line, std::string message, bool strict = false) {
    list_.issues.push_back({static_cast<int>(line), std::move(message), true, strict});
  }

  // Reads a tagged comment into the notes; true for a topic heading.
  bool readComment(size_t line, const std::u32string& text) {
    auto body = commentBody(text);
    if (!body) return false;
    std::vector<std::string> errors;
    const bool tagged = readNote(static_cast<int>(line), *body, list_.notes, errors);
    for (auto& error : errors) refuse(line, std::move(error));
    // A comment that is neither tagged nor empty is a heading.
    return !tagged && !body->empty();
  }

  void countInTopic() {
    auto& topics = list_.topics;
    // Topics stay in order of their first accepted word, and a heading that returns later adds to
    // its earlier count. A topic without accepted words is not listed.
    auto it = std::find_if(topics.begin(), topics.end(),
                           [&](const Topic& t) { return t.name == topic_; });
    if (it == topics.end()) it = topics.insert(topics.end(), Topic{topic_, 0});
    ++it->words;
  }

  void readEntry(size_t line, const std::u32string& text) {
    // "7|1|SUN|SKY;HOT" splits into id 7, difficulty 1, the word SUN and two associations. Any
    // other number of fields ends the reading of this line.
    auto fields = split(text, U'|');
    if (fields.size() != 4) {
      refuse(line, "expected id|difficulty|WORD|associations");
      return;
    }
    WordEntry entry;
    entry.line = static_cast<int>(line);
    // Every check runs, so one pass reports all of a line's faults.
    const bool idAccepted = readId(line, fields[0], entry);
    const bool difficultyAccepted = readDifficulty(line, fields[1], entry);
    entry.word = fields[2];
    entry.associations = split(fields[3], U';');
    const bool contentAccepted = checkEntry(line, entry);
    if (idAccepted && difficultyAccepted && contentAccepted) {
      list_.entries.push_back(std::move(entry));
      countInTopic();
    }
  }

  bool readId(size_t line, const std::u32string& field, WordEntry& entry) {
    auto id = positiveNumber(field);
    if (!id) {
      refuse(line, "id '" + encodeUtf8(field) + "' is not a positive whole number");
      return false;
    }
    entry.id = *id;
    // Recorded before the checks below, so an id refused as retired or repeated still counts as
    // listed for the review.
    listedIds_.insert(*id);
    if (auto it = list_.notes.retired.find(*id); it != list_.notes.retired.end()) {
      refuse(line,
             "id " + std::to_string(*id) + " is retired (line " + std::to_string(it->second) + ")");
      return false;
    }
    auto [it, fresh] = idLines_.emplace(*id, line);
    if (!fresh) {
      refuse(line,
             "id " + std::to_string(*id) + " already used on line " + std::to_string(it->second));
    }
    return fresh;
  }

  bool readDifficulty(size_t line, const std::u32string& field, WordEntry& entry) {
    // Exactly one character is taken, so "02" is refused.
    if (field.size() != 1 || field[0] < U'1' || field[0] > U'3') {
      refuse(line, "difficulty '" + encodeUtf8(field) + "' is outside 1-3");
      return false;
    }
    entry.difficulty = static_cast<int>(field[0] - U'0');
    return true;
  }

  bool checkEntry(size_t line, const WordEntry& entry) {
    auto errors = checkWord(language_, entry.word);
    auto verdict = checkAssociations(language_, entry.word, entry.associations);
    errors.insert(errors.end(), verdict.errors.begin(), verdict.errors.end());
    // Empty words are not recorded, or the second one would be reported as a repeat. A word with
    // other errors is recorded, so later repeats still point to it.
    if (!entry.word.empty()) {
      auto [it, fresh] = wordLines_.emplace(entry.word, line);
      if (!fresh) {
        errors.push_back("word '" + encodeUtf8(entry.word) + "' already on line " +
                         std::to_string(it->second));
      }
    }
    // Moving the strings out leaves the vector's length as it was, so the return below still sees
    // whether there were errors. Warnings do not refuse the entry.
    for (auto& error : errors) refuse(line, std::move(error));
    for (auto& warning : verdict.warnings) warn(line, std::move(warning));
    // An empty text means no fault; otherwise this is the one warning marked strict.
    if (auto fault = difficultyFault(language_, entry.word, entry.difficulty); !fault.empty()) {
      warn(line, std::move(fault), true);
    }
    return errors.empty();
  }

  Language language_;
  CheckedList list_;
  std::string topic_;
  std::set<int> listedIds_;
  std::map<int, size_t> idLines_;
  std::map<std::u32string, size_t> wordLines_;
};

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

CheckedList checkWordList(std::string_view text, std::string fileName, Language language,
                          const ShippedIds* shipped) {
  return ListChecker(std::move(fileName), language).run(text, shipped);
}

CheckedList checkWordListFile(const std::string& path, Language language) {
  auto text = readFile(path);
  if (!text) {
    CheckedList list;
    list.fileName = path;
    list.issues.push_back({0, "cannot be read", false, false});
    return list;
  }
  // For "words/ru.txt" this is "words/ru.ids".
  const std::string tablePath = std::filesystem::path(path).replace_extension(".ids").string();
  std::optional<ShippedIds> shipped;
  std::vector<std::string> tableErrors;
  // A table that is absent or cannot be opened leaves shipped empty, and the check runs with a
  // null pointer.
  if (auto table = std::filesystem::exists(tablePath) ? readFile(tablePath) : std::nullopt) {
    shipped = parseShippedIds(*table, tableErrors);
  }
  auto list = checkWordList(*text, path, language, shipped ? &*shipped : nullptr);
  std::vector<Issue> tableIssues;
  for (const auto& error : tableErrors)
    tableIssues.push_back({0, tablePath + " " + error, false, false});
  list.issues.insert(list.issues.begin(), tableIssues.begin(), tableIssues.end());
  return list;
}

}  // namespace wordbase
