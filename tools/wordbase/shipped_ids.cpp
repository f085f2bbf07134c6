/*
 * Ties ids to their words from one shipped base to the next. formatShippedIds writes the table,
 * parseShippedIds reads it back, and checkShippedIds compares it with the present list in three
 * passes: the rename notes, then each entry, then what has gone or moved. A changed word or a
 * reused retired id is a refusal; a missing or moved id is a strict warning. The table, notes and
 * entries are only read, and the outcome is the returned issues.
 */
#include "wordbase/shipped_ids.h"

#include "wordbase/list_text.h"
#include "wordbase/utf8.h"

namespace wordbase {

namespace {

std::string idNamed(int id) { return "id " + std::to_string(id); }

Issue refusal(int line, std::string message) { return {line, std::move(message), false, false}; }
Issue strictWarning(int line, std::string message) {
  return {line, std::move(message), true, true};
}

// The rename of `id`, when the list has one.
const Rename* renameOf(const ListNotes& notes, int id) {
  // The first note for an id wins. The pointer leads into `notes.renamed` and lasts only as long
  // as that vector is unchanged.
  for (const auto& rename : notes.renamed) {
    if (rename.id == id) return &rename;
  }
  return nullptr;
}

// Tests each note against the table first and the list second. For '123 DONUT DOUGHNUT' the table
// must hold 123 as DONUT and the list must hold it as DOUGHNUT. The order of the branches matters,
// as each relies on the ones before it having failed.
void checkRenames(const ShippedIds& shipped, const ListNotes& notes,
                  const std::map<int, const WordEntry*>& byId, std::vector<Issue>& issues) {
  for (const auto& rename : notes.renamed) {
    auto was = shipped.words.find(rename.id);
    auto now = byId.find(rename.id);
    if (was == shipped.words.end()) {
      issues.push_back(
          refusal(rename.line, idNamed(rename.id) + " was not shipped, so it needs no rename"));
    } else if (was->second == rename.to) {
      // Once a newer table holds the new spelling, the note has done its work. This must come
      // before the test of the old spelling, which would refuse such a note. The warning is not
      // strict, so it stops no build.
      issues.push_back({rename.line,
                        "rename of " + idNamed(rename.id) + " is shipped already; the line can go",
                        true, false});
    } else if (was->second != rename.from) {
      issues.push_back(refusal(rename.line, idNamed(rename.id) + " was shipped as " +
                                                quoted(was->second) + ", not " +
                                                quoted(rename.from)));
    } else if (now == byId.end() || now->second->word != rename.to) {
      // An id with no entry in the list fails here too, since the new spelling is nowhere to be
      // seen.
      issues.push_back(refusal(
          rename.line, idNamed(rename.id) + " is not " + quoted(rename.to) + " in the list"));
    }
  }
}

void checkEntry(const ShippedIds& shipped, const ListNotes& notes, const WordEntry& entry,
                std::vector<Issue>& issues) {
  // The parser keeps an id either in `words` or in `retired`, so a retired id has no word to
  // compare and the check ends here.
  if (shipped.retired.contains(entry.id)) {
    issues.push_back(refusal(entry.line, idNamed(entry.id) + " was retired in the shipped base"));
    return;
  }
  auto was = shipped.words.find(entry.id);
  // New ids and unchanged words need nothing more.
  if (was == shipped.words.end() || was->second == entry.word) return;
  const Rename* rename = renameOf(notes, entry.id);
  // Both ends of the note must fit: '123 DONUT DOUGHNUT' does not excuse id 123 becoming BAGEL.
  if (rename && rename->from == was->second && rename->to == entry.word) return;
  // The message spells out the note that would allow the change, ready to paste into the list.
  issues.push_back(refusal(entry.line, idNamed(entry.id) + " was " + quoted(was->second) +
                                           " in the shipped base: a new word needs a new id"
                                           " (the same word respelt: '# renamed: " +
                                           std::to_string(entry.id) + " " +
                                           encodeUtf8(was->second) + " " + encodeUtf8(entry.word) +
                                           "')"));
}

// Shipped ids missing from the list or its retired lines, and shipped words
// that moved to another id.
void checkGone(const ShippedIds& shipped, const ListNotes& notes,
               const std::vector<WordEntry>& entries, const std::set<int>& listedIds,
               std::vector<Issue>& issues) {
  std::map<std::u32string, int> shippedIdOf;
  // Ids come in ascending order and emplace keeps the first, so a word shipped under two ids is
  // held to the lower one.
  for (const auto& [id, word] : shipped.words) shippedIdOf.emplace(word, id);
  for (const auto& [id, word] : shipped.words) {
    if (!listedIds.contains(id) && !notes.retired.contains(id)) {
      issues.push_back(
          strictWarning(0, idNamed(id) + " (" + encodeUtf8(word) +
                               ") of the shipped base is gone; add it to a '# retired:' line"));
    }
  }
  // The list stays the whole record, so the next table keeps them retired.
  for (int id : shipped.retired) {
    if (!listedIds.contains(id) && !notes.retired.contains(id)) {
      issues.push_back(strictWarning(
          0, idNamed(id) + " was retired in the shipped base; keep it on a '# retired:' line"));
    }
  }
  for (const auto& entry : entries) {
    auto id = shippedIdOf.find(entry.word);
    // With 17|CAT shipped and CAT now at id 90, this warns at the line of CAT. Id 17 is judged
    // separately above, and passes there if it is retired or listed.
    if (id != shippedIdOf.end() && id->second != entry.id) {
      issues.push_back(
          strictWarning(entry.line, quoted(entry.word) + " was shipped as " + idNamed(id->second) +
                                        "; keep that id so passed marks stay with it"));
    }
  }
}

}  // namespace

// A bad row is reported and skipped while the rest is still read, so the table returned may be
// partial; the caller must look at `errors` to know.
ShippedIds parseShippedIds(std::string_view text, std::vector<std::string>& errors) {
  ShippedIds table;
  const auto lines = linesOf(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The index runs over blank and comment lines too, so the number matches the file.
    const std::string where = "line " + std::to_string(i + 1) + ": ";
    auto line = decodeUtf8(lines[i]);
    if (!line) {
      errors.push_back(where + "not valid UTF-8");
      continue;
    }
    if (trimmed(*line).empty() || commentBody(*line)) continue;
    auto fields = split(*line, U'|');
    // '17|CAT' and '17|' both split into two fields, the second one empty for a retired id; a bare
    // '17' has one field and is refused.
    auto id = fields.size() == 2 ? positiveNumber(fields[0]) : std::nullopt;
    if (!id) {
      errors.push_back(where + "expected id|WORD");
    } else if (table.words.contains(*id) || table.retired.contains(*id)) {
      // The row that came first stays, whether it held a word or a retired id.
      errors.push_back(where + idNamed(*id) + " is listed twice");
    } else if (fields[1].empty()) {
      table.retired.insert(*id);
    } else {
      table.words.emplace(*id, fields[1]);
    }
  }
  return table;
}

std::string formatShippedIds(const std::vector<WordEntry>& entries, const ListNotes& notes) {
  std::map<int, std::u32string> rows;
  for (const auto& [id, line] : notes.retired) rows.emplace(id, U"");
  // Written after the retired ids and by assignment, so an id found in both places keeps its word.
  for (const auto& entry : entries) rows[entry.id] = entry.word;
  std::string text =
      "# The ids of the shipped base: id|WORD, or id| for an id retired by then.\n"
      "# Made with `wordbase ids` when a version ships (README.md); not edited by hand.\n";
  // The map sorts rows by id, so moving entries about in the list does not change the table. An
  // empty word leaves '17|', which parseShippedIds reads as retired.
  for (const auto& [id, word] : rows) text += std::to_string(id) + "|" + encodeUtf8(word) + "\n";
  return text;
}

std::vector<Issue> checkShippedIds(const ShippedIds& shipped, const ListNotes& notes,
                                   const std::vector<WordEntry>& entries,
                                   const std::set<int>& listedIds) {
  std::map<int, const WordEntry*> byId;
  // Holds pointers into `entries`, used only during this call. If an id stands twice, the renames
  // are checked against its first entry.
  for (const auto& entry : entries) byId.emplace(entry.id, &entry);
  std::vector<Issue> issues;
  checkRenames(shipped, notes, byId, issues);
  for (const auto& entry : entries) checkEntry(shipped, notes, entry, issues);
  checkGone(shipped, notes, entries, listedIds, issues);
  return issues;
}

}  // namespace wordbase
