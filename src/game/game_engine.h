#pragma once
// The rules and the running state of a game: a budget of 6000 seconds of
// playing time in which the player guesses as many words as possible.
//
// The engine knows nothing of the screen. The play scene feeds it the frame
// time (step), shows the current word and its associations, books a guessed
// word (set_cur_word_guessed) and asks for the next (set_new_current_word).
// Every change is written to the store of get_db_manager() at once, under
// the current language's keys, so each language has a game of its own and a
// game resumes after a restart in the state it was left in. A store call
// that fails (a full or read-only disk) is logged with its name and the
// game goes on from its in-memory state; no store error leaves the engine:
//
//   no game        isGameStarted() false                 -> startGame()
//   word           the clock runs                        -> guessed: between words; 6000 s: finished
//   between words  is_pause_between_words(), clock stops -> set_new_current_word()
//   finished       isGameFinished(), step does nothing   -> startGame()
//
// A word base without a word the pad can show leaves the engine without a
// current word: has_word() false, get_cur_word() empty, a log line; the
// clock then stands still and the paid helps refuse. A word base that
// SQLite cannot read (damaged outside its settings table) is logged once
// per attempt and gives the same state; load leaves the stored game as it
// is, so a repaired base resumes it. Words that are empty or longer than
// the pad's 14 letters are marked passed and skipped with a log line when
// drawn.
//
// Crystals (shared by both languages) buy help: a letter 15 (offered from
// 15), skipping the word 5 (from 5), removing the unused letters 30 (from 30).
// Each of associations 1 to 3 left closed pays 1 when the word is guessed;
// a stuck, poor player gets a present of 50 up to three times in all; a
// rewarded video pays 15.
//
// Sounds go through get_sound_manager(), analytics events through
// get_log_manager(), the leaderboard, achievement rules and the ads
// manager through EngineServices::current(). Main thread only.
//
//   GameEngine* engine = GameEngine::create();   // autoreleased
//   engine->load();
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/locales.h"
#include "game/engine.h"
#include "game/game_random.h"
#include "storage/word_descriptor.h"

class DB;

class GameEngine : public Engine {
 public:
  // Backgrounds by tenth of the time budget: "BG-1.webp" ... "BG-10.webp".
  enum back_grounds : int {
    GE_BG_1 = 0,
    GE_BG_2,
    GE_BG_3,
    GE_BG_4,
    GE_BG_5,
    GE_BG_6,
    GE_BG_7,
    GE_BG_8,
    GE_BG_9,
    GE_BG_10,
  };
  enum ge_planets : int {
    GE_GREEN_PLANET = 0,
    GE_PLANET_2,
    GE_PLANET_3,
    GE_PLANET_4,
    GE_PLANET_5,
    GE_EARTH,
  };

  using WordEntry = std::pair<int, int>;  // (word id, difficulty)
  using WordList = std::vector<WordEntry>;
  using LetterOpennedHandler = std::function<void(unsigned position)>;
  using GiftReceivedHandler = std::function<void(int kind)>;
  using Handler = std::function<void()>;

  static constexpr float kGameSeconds = 6000;
  static constexpr float kFinalPhaseSeconds = 5699;
  static constexpr size_t kBatchSize = 100;
  static constexpr int kOpenLetterPrice = 15;
  static constexpr int kSkipWordPrice = 5;
  static constexpr int kRemoveLettersPrice = 30;
  static constexpr int kPresentCrystals = 50;
  static constexpr int kMaxPresents = 3;
  static constexpr int kRewardCrystals = 15;
  static constexpr unsigned kFinalPhaseSound = 2;
  static constexpr unsigned kGiftSound = 19;

  // Autoreleased; null without a store.
  static GameEngine* create();
  ~GameEngine() override;
  // Registers the rewarded-video payment with the ads manager.
  bool init() override;

  bool isGameStarted() override { return game_started; }
  bool isGameFinished() override { return game_finished; }
  int countGameStarted() override { return 0; }
  int counfGameFinished() override { return 0; }
  // A new game of the current language; crystals, the simple-words mode
  // and the finished-games count carry over.
  void startGame() override;
  // The stored game of the current language; the streaks and the helps
  // bought for the word start at 0.
  void load() override;
  // Runs the clock outside the pause between words, pays presents, ends the
  // game in the frame that reaches 6000 s, plays the final-phase sound
  // once per load or start.
  void step(float dt) override;

  // The tenth of the budget used: 0 at the start ... 9 from 5400 s on.
  virtual back_grounds get_cur_background();
  // The play scene was opened in this run of the program.
  virtual bool was_game_played() { return game_played; }
  virtual void set_game_played() { game_played = true; }
  // From 5699 s on.
  virtual bool is_final_time() { return elapsed_time >= kFinalPhaseSeconds; }
  virtual bool is_add_time_used() { return add_time_used; }
  virtual bool need_to_show_add_time_description() { return add_time_description_count < 3; }
  virtual void increase_show_add_time_description_coount();
  virtual void set_add_time_used();
  virtual int get_crystalls_number() { return crystalls_amount; }
  // Never below 0.
  virtual void substruct_crystalls_number(int n);
  // Gives back n seconds; a result below 0 becomes 1 s.
  virtual void add_seconds(int n);
  virtual int get_score() { return score; }
  virtual float get_elapsed_time_coeff() { return elapsed_time / kGameSeconds; }
  virtual float get_elapsed_time() { return elapsed_time; }
  // Stores the clock (whole seconds), which step also stores each time its
  // whole seconds change.
  virtual void on_enter_background();
  virtual void on_enter_foreground() {}
  // Stores the language and loads its game.
  virtual void change_locale(GameLocales locale);
  virtual bool is_pause_between_words() { return pause_between_words; }
  // The current word; valid until the next word. Empty without a word.
  virtual const char32_t* get_cur_word() { return cur_word.getWord(); }
  // The association shown in `slot` (0 to 3); "" when there is none.
  virtual std::u32string get_hint_value(unsigned slot);
  // Drops the finished word and draws the next, with fresh associations.
  virtual void set_new_current_word();

  // Notifications; each replaces the one before, an empty function clears it.
  virtual void set_on_letter_openned_handler(LetterOpennedHandler handler) { on_letter_openned = std::move(handler); }
  virtual void set_on_word_skipped_handler(Handler handler) { on_word_skipped = std::move(handler); }
  virtual void set_on_unused_closed_handler(Handler handler) { on_unused_closed = std::move(handler); }
  virtual void set_on_present_crystalls_handler(Handler handler) { on_present_crystalls = std::move(handler); }
  virtual void set_on_gift_received_handler(GiftReceivedHandler handler) { on_gift = std::move(handler); }
  virtual void set_on_reward_received_handler(Handler handler) { on_reward = std::move(handler); }

  // The paid helps do nothing (no charge, no handler, no event) without
  // enough crystals or without a word in play: no current word, the pause
  // between words, or a finished game.
  virtual bool is_available_open_letter() { return crystalls_amount > 14; }
  virtual void open_letter(unsigned position);
  virtual bool is_avalable_skip_word() { return crystalls_amount > 4; }
  // Charges, sets the next word (not scored), then notifies.
  virtual void skip_word();
  virtual bool is_available_close_unused_letters() { return crystalls_amount >= 30; }
  virtual void close_unused_letters();
  // The texts of the shown slots in slot order, joined with ", ".
  virtual std::u32string getOpennedAssociations();
  // Plays the gift sound and passes `kind` to the gift handler.
  virtual void on_gift_received(int kind);
  virtual bool is_crystall_present_exist() { return crystalls_presented_num < kMaxPresents; }
  // Cryptocoins, kept by the store.
  virtual unsigned get_geton_amnt();
  // Leaves the amount as it is when it is below n.
  virtual void decrease_geton_amnt(unsigned n);

  // Books the current word as guessed: score, pause, crystals for the
  // closed associations, streaks, the achievement rules. Refused, with a
  // log line, between words and after the end.
  void set_cur_word_guessed(bool letters_taken_back);
  // Draws up to 100 words into the batch (simple words first in the
  // simple-words mode).
  void fillCurWordArray();
  // Chooses four associations of a new word in random order, slot 0 shown.
  void generateHintsStatus(const std::vector<std::u32string>& associations);
  // Moves source[i] to the end of target; the source's order is not kept.
  static void move_element_into_new_vector(WordList& source, size_t i, WordList& target);
  // Never below 0, persisted.
  void add_crystalls(unsigned n);
  // The present check, run by step outside the pause.
  void present_crystalls();
  // Marks slot 0 to 3 shown and stores the state; other slots are ignored.
  void openHint(int slot);

  static std::string get_background_name2(back_grounds background);
  static std::string get_planet_name(ge_planets planet);

  // The association state: a byte per slot, slot 0 lowest; in each byte
  // bits 0-3 the association's index and bit 4 (16) "shown". 0: none chosen.
  unsigned get_hints_status() const { return hints_status; }
  static unsigned hint_index(unsigned state, unsigned slot) { return (state >> (8 * slot)) & 0x0F; }
  static bool is_hint_shown(unsigned state, unsigned slot) { return ((state >> (8 * slot)) & 0xFF) >= 16; }

  // False while there is no word to play (an empty word base).
  bool has_word() const { return !cur_word.isEmpty(); }
  // A word is on screen and may still be helped: not between words, not
  // after the end.
  bool is_word_in_play() const { return has_word() && !pause_between_words && !game_finished; }
  const WordDescriptor& get_cur_word_descriptor() const { return cur_word; }
  // The drawn batch (its last element is the current word) and the words
  // not drawn yet.
  const WordList& get_next_words() const { return next_words; }
  const WordList& get_words_pool() const { return words_pool; }
  // Tests and benchmarks fix the draws.
  void set_random(GameRandom random) { random_ = std::move(random); }

 private:
  static DB* store();
  // One store write or read, guarded on its own (engine_store.h).
  template <typename Store, typename... Params, typename... Values>
  void save(const char* call, void (Store::*write)(Params...), Values... values);
  template <typename Store, typename T>
  T stored(const char* call, T (Store::*read)(), T fallback);
  void read_stored_game();
  void restore_current_word();
  void switch_simple_mode_if_due();
  // Puts the last word of the batch that the pad can show into cur_word,
  // drawing batches as needed; false when the base has none.
  bool take_showable_word();
  // Logs a failure of the words base and leaves the engine without a word.
  void lose_words_base(const std::exception& error);
  void set_crystalls(long long amount);
  unsigned closed_further_associations() const;
  bool further_associations_shown() const;
  void update_streaks(unsigned closed, bool letters_taken_back);
  void finish_game();
  // Writes the clock's whole seconds when they differ from those written last.
  void store_clock();
  void log_event(const char* name);

  WordList words_pool;
  WordList next_words;
  bool pause_between_words = false;
  int add_time_description_count = 0;
  bool add_time_used = false;
  int score = 0;
  int good_words_streak = 0;
  int crystalls_amount = 0;
  bool game_started = false;
  bool game_finished = false;
  int finishes_count = 0;
  int crystalls_presented_num = 0;
  WordDescriptor cur_word;
  unsigned hints_status = 0;
  bool only_simple_words = true;
  float elapsed_time = 0;
  int stored_seconds = -1;
  LetterOpennedHandler on_letter_openned;
  Handler on_word_skipped;
  Handler on_unused_closed;
  Handler on_present_crystalls;
  GiftReceivedHandler on_gift;
  Handler on_reward;
  float word_time = 0;
  float run_play_time = 0;
  bool letter_openned_in_word = false;
  bool unused_closed_in_word = false;
  int first_hint_streak = 0;
  int clean_words_streak = 0;
  bool final_time_signalled = false;
  bool game_played = false;
  GameRandom random_;
};
