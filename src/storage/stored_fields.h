#pragma once
// Every named value of the settings table, one line each. A field's line
// gives its key, whether it is kept per language ("en_" + key), whether it
// is enciphered, its default and, when enciphered, what a value copied from
// the other language reads as. The plain fields get their accessors from
// their line:
//
//   X(getter type, update parameter type, Name, key, per language, enciphered, default, mismatch)
//   -> virtual <getter type> getName();  virtual void updateName(<update parameter type>);
//
// A new plain field is one line here. The irregular ones (a caller's
// default, a value counted on first read, lists, keys by kind) have their
// constants below and hand-written accessors over the same helpers.

struct StoredField {
  const char* key;
  bool per_language;
  bool enciphered;
  int default_value;
  int mismatch;
};

// Shared settings (DB_Base). Dates are milliseconds since the epoch (or a
// span of them) in decimal text; scenes_visits has bit n set once scene n
// has been shown.
#define STARLOOM_SETTINGS_FIELDS(X)                                                         \
  X(bool, bool, SoundState, "sound_on_state", false, false, 1, 0)                           \
  X(bool, bool, BackgroundSoundState, "bkg_sound_on_state", false, false, 1, 0)             \
  X(bool, bool, GameServicesLoginState, "gms_logged_in", false, false, 0, 0)                \
  X(std::string, const char*, AchievementsState, "achievements", false, false, 0, 0)        \
  X(bool, bool, DoNotShowRateState, "do_not_show_rate", false, false, 0, 0)                 \
  X(int, int, LaunchCount, "launch_count", false, false, 0, 0)                              \
  X(std::string, const char*, DateFirstLaunch, "date_first_launch", false, false, 0, 0)     \
  X(std::string, const char*, LaunchDaysDeltaTime, "launch_days_count", false, false, 0, 0) \
  X(std::string, const char*, DateLastLaunch, "date_last_launch", false, false, 0, 0)       \
  X(int, int, ScenesVisitsState, "scenes_visits", false, false, 0, 0)

// The game (DB). words_hash: seconds of the time budget used; install_key:
// words guessed in this game; phone_model: the crystals of both languages;
// words_hint: the four association bytes of the current word; acn: crystal
// presents given; letters_map: '1' (bought) or '0' per letter of the
// current word; gtnmnt: cryptocoins; layout_idx: the colour design.
#define STARLOOM_GAME_FIELDS(X)                                                         \
  X(int, int, TimeState, "words_hash", true, true, 0, 5970)                             \
  X(int, int, PassedWordsState, "install_key", true, true, 0, 0)                        \
  X(int, int, FinishesCountState, "finishes_count", true, false, 0, 0)                  \
  X(int, int, CrystallsAmount, "phone_model", false, true, 0, 0)                        \
  X(int, int, WordsHintState, "words_hint", true, false, 0, 0)                          \
  X(std::string, const char*, CurDayNumber, "day", true, false, 0, 0)                   \
  X(std::string, const char*, StarsTimes, "star_times", true, false, 0, 0)              \
  X(int, int, CurDayScore, "day_score", true, false, 0, 0)                              \
  X(int, int, CrystallsPresentedNum, "acn", false, false, 0, 0)                         \
  X(bool, bool, PauseModeState, "pause_on_state", true, false, 0, 0)                    \
  X(bool, bool, AddTimeUsedState, "add_time_used_state", true, false, 0, 0)             \
  X(int, int, AddTimeDescriptionCount, "add_time_description_count", true, false, 0, 0) \
  X(bool, bool, RateHintDescrState, "rate_hint_descr_state", true, false, 0, 0)         \
  X(bool, bool, StartedGameState, "game_started", true, false, 0, 0)                    \
  X(bool, bool, FinishedGameState, "game_finished", true, false, 0, 0)                  \
  X(bool, bool, OnlySimpleWordsState, "only_simple_words", true, false, 1, 0)           \
  X(bool, bool, DelLettersState, "delete_letters", true, false, 0, 0)                   \
  X(std::string, const std::string&, LettersMapState, "letters_map", true, false, 0, 0) \
  X(int, unsigned, AskForWatchingNumber, "afwn", false, false, 0, 0)                    \
  X(int, int, LayoutIdx, "layout_idx", false, false, 4, 0)                              \
  X(int, unsigned, GetonAmnt, "gtnmnt", false, true, 15, 0)                             \
  X(bool, bool, PersonalADAllowedState, "personal_ad_allowed", false, false, 0, 0)

#define STARLOOM_FIELD_CONSTANT(Get, Set, Name, key, per_language, enciphered, def, mismatch) \
  inline constexpr StoredField Name{key, per_language, enciphered, def, mismatch};
#define STARLOOM_DECLARE_ACCESSORS(Get, Set, Name, ...) \
  virtual Get get##Name();                              \
  virtual void update##Name(Set value);
#define STARLOOM_DEFINE_ACCESSORS(Class, Get, Set, Name, ...)             \
  Get Class::get##Name() { return read_field<Get>(stored_fields::Name); } \
  void Class::update##Name(Set value) { write_field(stored_fields::Name, value); }

namespace stored_fields {

STARLOOM_SETTINGS_FIELDS(STARLOOM_FIELD_CONSTANT)
STARLOOM_GAME_FIELDS(STARLOOM_FIELD_CONSTANT)

// The irregular fields.
inline constexpr StoredField LocaleState{"locale_state", false, false, 0, 0};
inline constexpr StoredField NeedSignInState{"signin_state", false, false, 0, 0};
inline constexpr StoredField WordsCount{"words_count", true, false, -1, 0};
inline constexpr StoredField CountHistoryState{"count_history", true, false, 0, 0};
inline constexpr StoredField CurWord{"word_id", true, false, -1, 0};
inline constexpr StoredField RandomLettersMapState{"rnd_letters_map", true, false, 0, 0};
inline constexpr StoredField NeedAskForGDPRState{"need_gdpr_qtn", false, false, 1, 0};
// "herog_<kind>", one per bonus kind.
inline constexpr const char* kGiftPrefix = "herog_";

}  // namespace stored_fields
