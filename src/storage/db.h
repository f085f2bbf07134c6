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
  // "%s_words_hash", enciphered: seconds of the time budget used (5970 on a mismatch).
  virtual int getTimeState();
  virtual void updateTimeState(int seconds);
  // "%s_install_key", enciphered: words guessed in this game.
  virtual int getPassedWordsState();
  virtual void updatePassedWordsState(int words);
  virtual int getFinishesCountState();
  virtual void updateFinishesCountState(int count);
  // "%s_count_history": integers separated by ':'.
  virtual void getCountHistoryState(std::vector<int>& history);
  virtual void addCountHistoryState(int value);
  // "phone_model", enciphered: the crystals of both languages.
  virtual int getCrystallsAmount();
  virtual void updateCrystallsAmount(int crystals);
  // "%s_words_hint": the four association bytes of the current word.
  virtual int getWordsHintState();
  virtual void updateWordsHintState(int state);
  virtual std::string getCurDayNumber();
  virtual void updateCurDayNumber(const char* day);
  virtual std::string getStarsTimes();
  virtual void updateStarsTimes(const char* times);
  virtual int getCurDayScore();
  virtual void updateCurDayScore(int score);
  // "acn": crystal presents given, shared by both languages.
  virtual int getCrystallsPresentedNum();
  virtual void updateCrystallsPresentedNum(int count);
  // Removes the language's game keys in one transaction; a failure rolls
  // the whole removal back and is logged.
  virtual void eraseCurrentGame();
  // Removes the language's per-word keys.
  virtual void eraseCurWordState();
  // (id, difficulty) of the stored current word, (-1, -1) when none is
  // stored or it is no longer open.
  virtual std::pair<int, int> getCurWord();
  virtual void updateCurWord(int id);
  virtual bool getPauseModeState();
  virtual void updatePauseModeState(bool paused);
  virtual bool getAddTimeUsedState();
  virtual void updateAddTimeUsedState(bool used);
  virtual int getAddTimeDescriptionCount();
  virtual void updateAddTimeDescriptionCount(int count);
  virtual bool getRateHintDescrState();
  virtual void updateRateHintDescrState(bool state);
  virtual bool getStartedGameState();
  virtual void updateStartedGameState(bool started);
  virtual bool getFinishedGameState();
  virtual void updateFinishedGameState(bool finished);
  virtual bool getOnlySimpleWordsState();
  virtual void updateOnlySimpleWordsState(bool only_simple);
  virtual bool getDelLettersState();
  virtual void updateDelLettersState(bool deleted);
  // One '1' (bought) or '0' per letter of the current word.
  virtual std::string getLettersMapState();
  virtual void updateLettersMapState(const std::string& map);
  // The filler letters, kept as UTF-8 (at most 256, each cut to 16 bits).
  virtual std::u32string getRandomLettersMapState();
  virtual void updateRandomLettersMapState(const std::u32string& letters);
  virtual int getAskForWatchingNumber();
  virtual void updateAskForWatchingNumber(unsigned count);
  // The colour design, 4 by default.
  virtual int getLayoutIdx();
  virtual void updateLayoutIdx(int index);
  // Opens the base of ge_cur_locale, closing the one open before.
  virtual void loadWordsBase();
  // "gtnmnt", enciphered: cryptocoins, 15 at first.
  virtual int getGetonAmnt();
  virtual void updateGetonAmnt(unsigned amount);
  // "herog_<kind>": bit 0 bought, bit 1 switched on.
  virtual int getGiftValue(unsigned kind);
  virtual void updateGiftValue(unsigned kind, int value);
  virtual bool getNeedAskForGDPRState();
  virtual void updateNeedAskForGDPRState();  // stores 0
  virtual bool getPersonalADAllowedState();
  virtual void updatePersonalADAllowedState(bool allowed);

  // Upgrade callback of the word bases: marks passed in `new_path` every id
  // passed in `old_path`, when old_version < new_version.
  static void update_words_db(const std::string& new_path, int new_version, const std::string& old_path,
                              int old_version);

  // The open word base, or null.
  SqlDatabase* words_connection() const { return words_db_.get(); }

 private:
  // "<current language>_<suffix>".
  static std::string locale_key(const char* suffix);
  std::string words_base_path() const;

  WordDescriptor cached_word_;
  std::unique_ptr<SqlDatabase> words_db_;
};
