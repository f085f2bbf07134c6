/*
 * Turns the tagged comment lines of a list into ListNotes. readNote picks a reader by the tag the
 * body starts with and hands it the rest; the reader adds to the notes or puts a message in
 * `errors`. A malformed tagged line still returns true, so it is not mistaken for a heading. Notes
 * from several lines gather in one ListNotes, each with its line for later messages.
 */
#include "wordbase/list_notes.h"

#include "wordbase/list_text.h"
#include "wordbase/utf8.h"

namespace wordbase {

namespace {

// Tags match exactly, colon and small letters included: 'Retired: 17' or 'retired 17' counts as a
// heading.
constexpr std::u32string_view kRetired = U"retired:";
constexpr std::u32string_view kProperNames = U"proper names:";
constexpr std::u32string_view kAccepted = U"accepted:";
constexpr std::u32string_view kRenamed = U"renamed:";

// "17, 42" into `ids`; a piece that is not an id is refused.
void readIds(int line, std::u32string_view text, std::string_view what, std::map<int, int>& ids,
             std::vector<std::string>& errors) {
  for (const auto& piece : split(text, U',')) {
    // Stray commas and an empty list are allowed: '17, , 42,' gives 17 and 42.
    if (piece.empty()) continue;
    if (auto id = positiveNumber(piece)) {
      // An id listed again keeps the line where it first stood.
      ids.emplace(*id, line);
    } else {
      errors.push_back(std::string(what) + " list holds " + quoted(piece) + ", which is not an id");
    }
  }
}

// The words of a note, split at spaces.
std::vector<std::u32string> wordsOf(std::u32string_view text) {
  std::vector<std::u32string> words;
  for (auto& piece : split(text, U' ')) {
    // Doubled spaces, and the one after the tag, leave empty pieces that must not count as words.
    if (!piece.empty()) words.push_back(std::move(piece));
  }
  return words;
}

void readAccepted(int line, std::u32string_view text, ListNotes& notes,
                  std::vector<std::string>& errors) {
  auto words = wordsOf(text);
  // The count is tested first, so both words exist when they are compared. Their letters are not
  // checked here.
  if (words.size() != 2 || words[0] == words[1]) {
    errors.push_back("expected '# accepted: WORD OTHERWORD'");
    return;
  }
  notes.accepted.push_back({line, std::move(words[0]), std::move(words[1])});
}

void readRenamed(int line, std::u32string_view text, ListNotes& notes,
                 std::vector<std::string>& errors) {
  auto words = wordsOf(text);
  // An id is set only when there are exactly three pieces, so the test below may read words[1] and
  // words[2].
  auto id = words.size() == 3 ? positiveNumber(words[0]) : std::nullopt;
  if (!id || words[1] == words[2]) {
    errors.push_back("expected '# renamed: ID OLDWORD NEWWORD'");
    return;
  }
  notes.renamed.push_back({line, *id, std::move(words[1]), std::move(words[2])});
}

}  // namespace

bool readNote(int line, std::u32string_view body, ListNotes& notes,
              std::vector<std::string>& errors) {
  const auto after = [&](std::u32string_view tag) { return body.substr(tag.size()); };
  if (body.starts_with(kRetired)) {
    readIds(line, after(kRetired), "retired", notes.retired, errors);
  } else if (body.starts_with(kProperNames)) {
    readIds(line, after(kProperNames), "proper names", notes.properNames, errors);
  } else if (body.starts_with(kAccepted)) {
    readAccepted(line, after(kAccepted), notes, errors);
  } else if (body.starts_with(kRenamed)) {
    readRenamed(line, after(kRenamed), notes, errors);
  } else {
    return false;
  }
  return true;
}

}  // namespace wordbase
