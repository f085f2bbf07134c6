// The settings store: encodings, tags, keys, defaults and the language.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "build_settings.h"
#include "store_fixture.h"
#include "text/string_manager.h"

namespace {

// Writes settings through the store and checks them from two sides: through its getters, and as
// raw text in settings.db read by a separate query. A value is kept either as decimal text or
// enciphered together with a tag taken from the key's language prefix, so a value moved to another
// language's row is noticed. SetUp() opens a store and keeps a borrowed pointer to its settings
// connection, which the helpers put(), read() and the direct field calls use; it is good only
// while that store stays open.
class SettingsStoreTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ship_all({}, {});
    ASSERT_NE(open_store(), nullptr);
    db_ = store_->settings_connection();
  }
  // Bypasses the store's getters to show the text as it lies in the file. The name is pasted into
  // the SQL, so it must not contain a quote.
  std::string stored(const std::string& name) {
    auto values = query_column(installed("settings.db"), "SELECT value FROM settings WHERE name = '" + name + "'");
    return values.empty() ? "<none>" : values.front();
  }
  void put(const std::string& name, const std::string& value) {
    store_->updateStringField(db_, "settings", name, value);
  }
  // The default mismatch result -99 differs from the defaults the tests pass, so a failed tag
  // check cannot pass for a missing row.
  int read(const std::string& name, int def, bool enciphered, int mismatch = -99) {
    return store_->getIntField(db_, "settings", name, def, enciphered, mismatch);
  }
  SqlDatabase* db_ = nullptr;
};

TEST_F(SettingsStoreTest, EveryEncodingRoundTrips) {
  // Covers both ends of the int range. The lowest value is written as a subtraction because
  // 2147483648 does not fit an int before the minus sign is applied.
  for (int value : {0, 1, -1, 5970, 2147483647, -2147483647 - 1}) {
    // Two keys with a language prefix and two without, since the prefix decides whether an
    // enciphered value gets a tag.
    for (const char* name : {"en_words_hash", "ru_install_key", "phone_model", "launch_count"}) {
      for (bool enciphered : {false, true}) {
        store_->updateIntField(db_, "settings", name, value, enciphered);
        // 12345 is not among the values written, so falling back to the default would fail here.
        EXPECT_EQ(read(name, 12345, enciphered), value) << name << " enciphered " << enciphered;
      }
    }
  }
  store_->updateBoolField(db_, "settings", "en_x", true, true);
  // Both fallback arguments are false, so true can only come from the stored row.
  EXPECT_TRUE(store_->getBoolField(db_, "settings", "en_x", false, true, false));
  store_->updateBoolField(db_, "settings", "flag", false, false);
  EXPECT_EQ(stored("flag"), "0");
}

TEST_F(SettingsStoreTest, AnyTextIsStoredAsIs) {
  // Bound, not formatted: quotes, percent signs and long texts cannot change the SQL.
  std::vector<std::string> texts = {
      "it's", "100%d %s %q", "'); DROP TABLE settings; --", std::string(4000, 'z'), "Звездолик", ""};
  for (const auto& text : texts) {
    put("achievements", text);
    EXPECT_EQ(store_->getStringField(db_, "settings", "achievements"), text);
  }
  // The key is bound as well, so its quote and "%s" are plain characters. It is read back through
  // the store because stored() could not quote it.
  put("odd'key%s", "v");
  EXPECT_EQ(store_->getStringField(db_, "settings", "odd'key%s"), "v");
  // Six texts went to the same key by now, and there is still one row.
  EXPECT_EQ(query_column(installed("settings.db"), "SELECT count(*) FROM settings WHERE name = 'achievements'"),
            std::vector<std::string>({"1"}));  // updated in place, never a second row
}

TEST_F(SettingsStoreTest, StoredFormsAreDecimalOrSixteenHexDigits) {
  store_->updateIntField(db_, "settings", "launch_count", -42, false);
  EXPECT_EQ(stored("launch_count"), "-42");

  // The enciphered form is two 32-bit words: 64 bits, or 16 hex digits, whatever the size of the
  // number.
  store_->updateIntField(db_, "settings", "en_words_hash", 321, true);
  std::string hex = stored("en_words_hash");
  ASSERT_EQ(hex.size(), 16u);
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
  uint32_t words[2];
  StringManager::decrypt(hex, 2, words, build_settings::cipher_key);
  EXPECT_EQ(words[0], 321u);
  // The second word is the tag: the first four bytes of the key, so "en_words_hash" gives "en_w".
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&words[1]), 4), "en_w");

  store_->updateIntField(db_, "settings", "gtnmnt", 7, true);
  StringManager::decrypt(stored("gtnmnt"), 2, words, build_settings::cipher_key);
  EXPECT_EQ(words[1], 0u);  // no language prefix, no tag
}

TEST_F(SettingsStoreTest, ValueCopiedIntoAnotherLanguagesRowMismatches) {
  // This row carries the tag "ru_w". Copied under "en_words_hash" it meets the expected "en_w" and
  // is refused, although it deciphers without trouble.
  store_->updateIntField(db_, "settings", "ru_words_hash", 1200, true);
  std::string copied = stored("ru_words_hash");
  put("en_words_hash", copied);
  put("phone_model", copied);
  EXPECT_EQ(read("ru_words_hash", 0, true), 1200);
  // The default is 0 and the mismatch result 5970, so the answer shows that the row was found and
  // rejected, not missing.
  EXPECT_EQ(read("en_words_hash", 0, true, 5970), 5970);
  EXPECT_EQ(read("phone_model", 0, true), 1200);  // keys without a prefix never mismatch
}

TEST_F(SettingsStoreTest, PlainTextsReadTheirLeadingNumber) {
  struct Case {
    const char* text;
    int expected;
  };
  // Reading stops at the first character that is not part of the number: "12abc" gives 12. Text
  // without a number gives 0 and not the default; the default 33 is for an empty value. A number
  // too large for an int is held at 2147483647.
  for (const auto& c :
       std::vector<Case>{{"12abc", 12}, {"abc", 0}, {"-7", -7}, {"", 33}, {"99999999999", 2147483647}}) {
    put("launch_count", c.text);
    EXPECT_EQ(read("launch_count", 33, false), c.expected) << c.text;
  }
}

TEST_F(SettingsStoreTest, LocalePrefixes) {
  struct Case {
    const char* name;
    int length;
  };
  // The length leaves out the underscore, yet the underscore is required: "en_" gives 2 while "en"
  // and "enx" give 0. "de" is not a known language, so "de_day" counts as a key without a prefix.
  for (const auto& c : std::vector<Case>{{"ru_day", 2}, {"en_", 2}, {"en", 0}, {"enx", 0}, {"de_day", 0}, {"", 0}}) {
    EXPECT_EQ(DB_Base::length_of_locale_prefix(c.name), c.length) << c.name;
  }
}

TEST_F(SettingsStoreTest, LocaleFallsBackToTheDefaultAndStoresIt) {
  // There is no usable row yet, so the default is returned and also written, and the next line
  // finds "en" in the file.
  EXPECT_EQ(store_->getLocaleState(GE_LOCALE_EN), GE_LOCALE_EN);
  EXPECT_EQ(stored("locale_state"), "en");
  // An unknown language is treated like a missing one: the default replaces it in the file too.
  put("locale_state", "de");
  EXPECT_EQ(store_->getLocaleState(GE_LOCALE_RU), GE_LOCALE_RU);
  EXPECT_EQ(stored("locale_state"), "ru");
  store_->updateLocaleState(GE_LOCALE_EN);
  // A valid stored language wins over the default passed in.
  EXPECT_EQ(store_->getLocaleState(GE_LOCALE_RU), GE_LOCALE_EN);
}

// Each operation's key and encoding: these rows are what earlier versions stored.
TEST_F(SettingsStoreTest, OperationsUseTheirKeys) {
  DB& db = *store_;
  // Reads return int so that one table can hold numbers and flags; the flag getters are cast to 0
  // or 1.
  struct Case {
    std::function<void()> write;
    std::function<int()> read;
    const char* key;
    bool enciphered;
    int value;
  };
  // The rows pin the key and the form for each pair of calls; changing either would leave players'
  // stored values unread. Where a getter falls back to 1, as for sound, the value written is 0, so
  // a read that missed the row cannot pass. An index becomes part of the key: gift 12 is stored
  // under "herog_12".
  std::vector<Case> cases = {
      {[&] { db.updateTimeState(77); }, [&] { return db.getTimeState(); }, "en_words_hash", true, 77},
      {[&] { db.updatePassedWordsState(5); }, [&] { return db.getPassedWordsState(); }, "en_install_key", true, 5},
      {[&] { db.updateCrystallsAmount(40); }, [&] { return db.getCrystallsAmount(); }, "phone_model", true, 40},
      {[&] { db.updateGetonAmnt(3); }, [&] { return db.getGetonAmnt(); }, "gtnmnt", true, 3},
      {[&] { db.updateWordsCount(9); }, [&] { return db.getWordsCount(); }, "en_words_count", false, 9},
      {[&] { db.updateFinishesCountState(2); }, [&] { return db.getFinishesCountState(); }, "en_finishes_count", false,
       2},
      {[&] { db.updateWordsHintState(0x1203); }, [&] { return db.getWordsHintState(); }, "en_words_hint", false,
       0x1203},
      {[&] { db.updateCurDayScore(8); }, [&] { return db.getCurDayScore(); }, "en_day_score", false, 8},
      {[&] { db.updateCrystallsPresentedNum(2); }, [&] { return db.getCrystallsPresentedNum(); }, "acn", false, 2},
      {[&] { db.updatePauseModeState(true); }, [&] { return int(db.getPauseModeState()); }, "en_pause_on_state", false,
       1},
      {[&] { db.updateAddTimeUsedState(true); }, [&] { return int(db.getAddTimeUsedState()); },
       "en_add_time_used_state", false, 1},
      {[&] { db.updateAddTimeDescriptionCount(2); }, [&] { return db.getAddTimeDescriptionCount(); },
       "en_add_time_description_count", false, 2},
      {[&] { db.updateRateHintDescrState(true); }, [&] { return int(db.getRateHintDescrState()); },
       "en_rate_hint_descr_state", false, 1},
      {[&] { db.updateStartedGameState(true); }, [&] { return int(db.getStartedGameState()); }, "en_game_started",
       false, 1},
      {[&] { db.updateFinishedGameState(true); }, [&] { return int(db.getFinishedGameState()); }, "en_game_finished",
       false, 1},
      {[&] { db.updateOnlySimpleWordsState(false); }, [&] { return int(db.getOnlySimpleWordsState()); },
       "en_only_simple_words", false, 0},
      {[&] { db.updateDelLettersState(true); }, [&] { return int(db.getDelLettersState()); }, "en_delete_letters",
       false, 1},
      {[&] { db.updateAskForWatchingNumber(6); }, [&] { return db.getAskForWatchingNumber(); }, "afwn", false, 6},
      {[&] { db.updateLayoutIdx(2); }, [&] { return db.getLayoutIdx(); }, "layout_idx", false, 2},
      {[&] { db.updateGiftValue(12, 3); }, [&] { return db.getGiftValue(12); }, "herog_12", false, 3},
      {[&] { db.updateNeedAskForGDPRState(); }, [&] { return int(db.getNeedAskForGDPRState()); }, "need_gdpr_qtn",
       false, 0},
      {[&] { db.updatePersonalADAllowedState(true); }, [&] { return int(db.getPersonalADAllowedState()); },
       "personal_ad_allowed", false, 1},
      {[&] { db.updateSoundState(false); }, [&] { return int(db.getSoundState()); }, "sound_on_state", false, 0},
      {[&] { db.updateBackgroundSoundState(false); }, [&] { return int(db.getBackgroundSoundState()); },
       "bkg_sound_on_state", false, 0},
      {[&] { db.updateNeedSignInState(true); }, [&] { return int(db.getNeedSignInState(false)); }, "signin_state",
       false, 1},
      {[&] { db.updateGameServicesLoginState(true); }, [&] { return int(db.getGameServicesLoginState()); },
       "gms_logged_in", false, 1},
      {[&] { db.updateDoNotShowRateState(true); }, [&] { return int(db.getDoNotShowRateState()); }, "do_not_show_rate",
       false, 1},
      {[&] { db.updateLaunchCount(4); }, [&] { return db.getLaunchCount(); }, "launch_count", false, 4},
      {[&] { db.updateScenesVisitsState(0x81); }, [&] { return db.getScenesVisitsState(); }, "scenes_visits", false,
       0x81},
  };
  for (const auto& c : cases) {
    c.write();
    EXPECT_EQ(c.read(), c.value) << c.key;
    // Looks at the file itself, because a getter and a setter that shared the same wrong key would
    // still agree with each other.
    std::string text = stored(c.key);
    if (c.enciphered) {
      // Just the length is checked here; StoredFormsAreDecimalOrSixteenHexDigits looks inside.
      EXPECT_EQ(text.size(), 16u) << c.key;
    } else {
      // Plain values are in decimal even when the case gives them in hex: 0x1203 is stored as
      // "4611" and 0x81 as "129".
      EXPECT_EQ(text, std::to_string(c.value)) << c.key;
    }
  }
}

TEST_F(SettingsStoreTest, TextOperationsUseTheirKeys) {
  DB& db = *store_;
  struct Case {
    std::function<void(const char*)> write;
    std::function<std::string()> read;
    const char* key;
  };
  // The day number, star times and letters map are kept per language, under "en_" keys; the other
  // four are shared by the languages.
  std::vector<Case> cases = {
      {[&](const char* v) { db.updateAchievementsState(v); }, [&] { return db.getAchievementsState(); },
       "achievements"},
      {[&](const char* v) { db.updateDateFirstLaunch(v); }, [&] { return db.getDateFirstLaunch(); },
       "date_first_launch"},
      {[&](const char* v) { db.updateLaunchDaysDeltaTime(v); }, [&] { return db.getLaunchDaysDeltaTime(); },
       "launch_days_count"},
      {[&](const char* v) { db.updateDateLastLaunch(v); }, [&] { return db.getDateLastLaunch(); }, "date_last_launch"},
      {[&](const char* v) { db.updateCurDayNumber(v); }, [&] { return db.getCurDayNumber(); }, "en_day"},
      {[&](const char* v) { db.updateStarsTimes(v); }, [&] { return db.getStarsTimes(); }, "en_star_times"},
      {[&](const char* v) { db.updateLettersMapState(v); }, [&] { return db.getLettersMapState(); }, "en_letters_map"},
  };
  for (const auto& c : cases) {
    // Read before the first write: a missing text gives an empty string.
    EXPECT_EQ(c.read(), "") << c.key;
    // This number is beyond the range of an int, so it would not survive if one of these keys were
    // stored as a number.
    c.write("1703318400000");
    EXPECT_EQ(c.read(), "1703318400000") << c.key;
    EXPECT_EQ(stored(c.key), "1703318400000") << c.key;
  }
  EXPECT_FALSE(db.hasNeedSignInState());
  // Storing false still creates the row. hasNeedSignInState() therefore tells "never answered"
  // from "answered no", which getNeedSignInState() cannot do because it returns its default for a
  // missing row.
  db.updateNeedSignInState(false);
  EXPECT_TRUE(db.hasNeedSignInState());
}

TEST_F(SettingsStoreTest, DefaultsOfAFreshStore) {
  DB& db = *store_;
  struct Case {
    const char* what;
    std::function<int()> read;
    int expected;
  };
  // Nothing is written in this test, so the answers are the getters' own fallbacks. Several are
  // not zero: sound, music, simple words and the GDPR question start as on, the layout is 4 and
  // the cryptocoins 15. The sign-in state returns whatever default the caller passes.
  std::vector<Case> cases = {
      {"sound", [&] { return int(db.getSoundState()); }, 1},
      {"music", [&] { return int(db.getBackgroundSoundState()); }, 1},
      {"sign-in default given", [&] { return int(db.getNeedSignInState(true)); }, 1},
      {"only simple words", [&] { return int(db.getOnlySimpleWordsState()); }, 1},
      {"ask for GDPR", [&] { return int(db.getNeedAskForGDPRState()); }, 1},
      {"layout", [&] { return db.getLayoutIdx(); }, 4},
      {"cryptocoins", [&] { return db.getGetonAmnt(); }, 15},
      {"crystals", [&] { return db.getCrystallsAmount(); }, 0},
      {"time", [&] { return db.getTimeState(); }, 0},
      {"score", [&] { return db.getPassedWordsState(); }, 0},
      {"hint state", [&] { return db.getWordsHintState(); }, 0},
      {"gift", [&] { return db.getGiftValue(3); }, 0},
      {"pause", [&] { return int(db.getPauseModeState()); }, 0},
      {"started", [&] { return int(db.getStartedGameState()); }, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;
}

}  // namespace
