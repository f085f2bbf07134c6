#pragma once
// The game's store: the settings store plus the word base of the current
// language and the running game of each language.
//
// Word bases ("ruwords.db", "enwords.db") hold `word` (_id, word, difficulty,
// passed), `definition` (word_id, definition) and `settings` (row version).
// A word is open while `passed` is NULL or '' and 'p' once guessed; when every
// word is passed, getWordsIds opens them all again.
//
// Keys with %s below carry the current language's name ("en_word_id"), so
// each language has its own game; the others are shared. A missing or empty
// word base is a state of its own: no word ids, empty descriptors, counts 0.
//
//   DB* db = DB::create();   // installs/upgrades the files, opens settings.db
//   db->loadWordsBase();     // opens the base of ge_cur_locale
//
// Errors: only the SQLite layer throws (SqlDatabaseException, with SQLite's
// primary result code) and the store calls let it pass. The game catches at
// its edge, one store call at a time, with guarded() of store_guard.h: the
// engine's public operations and every listener or main-thread task that
// writes the store never let a store exception end the program; the failing
// call is logged once and the caller keeps its in-memory state. The rule in
// full: docs/storage-errors.md.
#include <string>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "storage/db_base.h"
#include "storage/word_descriptor.h"

class DB : public DB_Base {
 public:
  using WordIds = std::vector<std::pair<int, int>>;  // (_id, difficulty)

  static constexpr int kSettingsVersion = 1;
  static constexpr int kRuWordsVersion = build_settings::ru_words_version;
  static constexpr int kEnWordsVersion = build_settings::en_words_version;

  // Autoreleased; null when the settings cannot be opened.
  static DB* create();
  DB() = default;
  ~DB() override;

  bool init() override;
  // The connections stay open in the background.
  void enter_pause() override {}
  void restore_from_pause() override {}

  // The open words in the base's row order; all words reopened first when
  // none is open. Empty for a base without words.
  virtual void getWordsIds(WordIds& ids);
  // The word with its associations; empty when the id is unknown or the word
  // has no association rows. Also kept as the cached word.
  virtual WordDescriptor getWordDescriptor(int id);
  virtual void markWordPassed(int id);
  // "%s_words_count"; counted from the passed marks (and stored) on first use.
  virtual int getWordsCount();
  virtual void updateWordsCount(unsigned count);
  virtual int getAllWordsCount();
  // "%s_count_history": integers separated by ':'.
  virtual void getCountHistoryState(std::vector<int>& history);
  virtual void addCountHistoryState(int value);
  // Removes the language's game keys in one transaction; a failure rolls
  // the whole removal back and is logged.
  virtual void eraseCurrentGame();
  // Removes the language's per-word keys.
  virtual void eraseCurWordState();
  // (id, difficulty) of the stored current word, (-1, -1) when none is
  // stored or it is no longer open.
  virtual std::pair<int, int> getCurWord();
  virtual void updateCurWord(int id);
  // The filler letters, kept as UTF-8 (at most 256, each cut to 16 bits).
  virtual std::u32string getRandomLettersMapState();
  virtual void updateRandomLettersMapState(const std::u32string& letters);
  // Opens the base of ge_cur_locale, closing the one open before. A base
  // whose pages are damaged is replaced by the shipped copy with the passed
  // marks that can still be read; one that cannot be read for another
  // reason is left alone and gives the no-word state.
  virtual void loadWordsBase();
  // "herog_<kind>": bit 0 bought, bit 1 switched on.
  virtual int getGiftValue(unsigned kind);
  virtual void updateGiftValue(unsigned kind, int value);
  virtual bool getNeedAskForGDPRState();
  virtual void updateNeedAskForGDPRState();  // stores 0
  // The id stored as the current word, even once it is passed; -1 without one.
  virtual int getStoredWordId();
  // One accessor pair per line of STARLOOM_GAME_FIELDS (stored_fields.h).
  STARLOOM_GAME_FIELDS(STARLOOM_DECLARE_ACCESSORS)

  // Upgrade callback of the word bases: marks passed in `new_path` every id
  // passed in `old_path`, when old_version < new_version. Ids on damaged
  // pages of `old_path` are skipped.
  static void update_words_db(const std::string& new_path, int new_version, const std::string& old_path,
                              int old_version);

  // The open word base, or null.
  SqlDatabase* words_connection() const { return words_db_.get(); }

 private:
  // The entry of the current language's base, or null.
  const db_file_names* words_base_file() const;

  WordDescriptor cached_word_;
  std::unique_ptr<SqlDatabase> words_db_;
};
