#include "wordbase/check_word_list.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "wordbase/entry_rules.h"
#include "wordbase/utf8.h"

namespace wordbase {

namespace {

constexpr std::u32string_view kRetiredTag = U"retired:";

std::u32string trimmed(std::u32string_view text) {
  const auto blank = [](char32_t c) { return c == U' ' || c == U'\t'; };
  size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return std::u32string(text.substr(begin, end - begin));
}

std::vector<std::u32string> split(std::u32string_view text, char32_t separator) {
  std::vector<std::u32string> parts(1);
  for (char32_t c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  for (auto& part : parts) part = trimmed(part);
  return parts;
}

// A positive id that fits an SQLite integer column and a C int.
std::optional<int> positiveNumber(const std::u32string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char32_t c : text) {
    if (c < U'0' || c > U'9') return std::nullopt;
    value = value * 10 + static_cast<int>(c - U'0');
  }
  if (value == 0) return std::nullopt;
  return value;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // byte-order mark
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

class ListChecker {
 public:
  ListChecker(std::string fileName, Language language) : language_(language) {
    list_.fileName = std::move(fileName);
  }

  CheckedList run(std::string_view text) {
    const auto lines = linesOf(text);
    std::vector<std::optional<std::u32string>> decoded;
    for (size_t i = 0; i < lines.size(); ++i) {
      decoded.push_back(decodeUtf8(lines[i]));
      if (!decoded.back()) {
        refuse(i + 1, "line is not valid UTF-8");
      } else if (isComment(*decoded.back())) {
        readRetired(i + 1, *decoded.back());
      }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      if (decoded[i] && !isComment(*decoded[i]) && !trimmed(*decoded[i]).empty()) {
        readEntry(i + 1, *decoded[i]);
      }
    }
    std::stable_sort(list_.issues.begin(), list_.issues.end(),
                     [](const Issue& a, const Issue& b) { return a.line < b.line; });
    return std::move(list_);
  }

 private:
  static bool isComment(const std::u32string& line) { return trimmed(line).starts_with(U'#'); }

  void refuse(size_t line, std::string message) {
    list_.issues.push_back({static_cast<int>(line), std::move(message), false});
  }

  void warn(size_t line, std::string message) {
    list_.issues.push_back({static_cast<int>(line), std::move(message), true});
  }

  void readRetired(size_t line, const std::u32string& comment) {
    const std::u32string body = trimmed(trimmed(comment).substr(1));
    if (!body.starts_with(kRetiredTag)) return;
    for (const auto& piece : split(body.substr(kRetiredTag.size()), U',')) {
      if (piece.empty()) continue;
      if (auto id = positiveNumber(piece)) {
        retired_.emplace(*id, line);
      } else {
        refuse(line, "retired list holds '" + encodeUtf8(piece) + "', which is not an id");
      }
    }
  }

  void readEntry(size_t line, const std::u32string& text) {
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
    }
  }

  bool readId(size_t line, const std::u32string& field, WordEntry& entry) {
    auto id = positiveNumber(field);
    if (!id) {
      refuse(line, "id '" + encodeUtf8(field) + "' is not a positive whole number");
      return false;
    }
    entry.id = *id;
    if (auto it = retired_.find(*id); it != retired_.end()) {
      refuse(line, "id " + std::to_string(*id) + " is retired (line " +
                       std::to_string(it->second) + ")");
      return false;
    }
    auto [it, fresh] = idLines_.emplace(*id, line);
    if (!fresh) {
      refuse(line, "id " + std::to_string(*id) + " already used on line " +
                       std::to_string(it->second));
    }
    return fresh;
  }

  bool readDifficulty(size_t line, const std::u32string& field, WordEntry& entry) {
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
    if (!entry.word.empty()) {
      auto [it, fresh] = wordLines_.emplace(entry.word, line);
      if (!fresh) {
        errors.push_back("word '" + encodeUtf8(entry.word) + "' already on line " +
                         std::to_string(it->second));
      }
    }
    for (auto& error : errors) refuse(line, std::move(error));
    for (auto& warning : verdict.warnings) warn(line, std::move(warning));
    return errors.empty();
  }

  Language language_;
  CheckedList list_;
  std::map<int, size_t> retired_;
  std::map<int, size_t> idLines_;
  std::map<std::u32string, size_t> wordLines_;
};

}  // namespace

CheckedList checkWordList(std::string_view text, std::string fileName, Language language) {
  return ListChecker(std::move(fileName), language).run(text);
}

CheckedList checkWordListFile(const std::string& path, Language language) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    CheckedList list;
    list.fileName = path;
    list.issues.push_back({0, "cannot be read", false});
    return list;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return checkWordList(bytes.str(), path, language);
}

}  // namespace wordbase
