// The word base and the per-language game state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/resources/file_utils.h"
#include "store_fixture.h"

namespace {

// The third value of a row comes back as the second half of its id pair. The fourth is the passed
// mark: null or empty leaves a word open, "p" closes it, so 2, 5 and 7 are open and 9 is not. STAR
// has a blank association and BARE has none.
const std::vector<FixtureWord> kEnglish = {
    {5, "STAR", 1, nullptr, {"SKY", "", "NIGHT", "LIGHT", "SUN"}},
    {2, "MOON", 2, "", {"TIDE", "CRATER", "SILVER", "NIGHT"}},
    {9, "DUST", 1, "p", {"COMET", "TAIL", "ICE", "ORBIT"}},
    {7, "BARE", 1, nullptr, {}},
};
const std::vector<FixtureWord> kRussian = {
    {1, "ЗВЕЗДА", 1, nullptr, {"НЕБО", "НОЧЬ", "СВЕТ", "СОЛНЦЕ"}},
};

class WordsStoreTest : public StoreTest {
 protected:
  // The base SetUp must run first, because it fills in the folder paths that ship_all writes to.
  // The assertion leaves SetUp before a null store could be used.
  void SetUp() override {
    StoreTest::SetUp();
    ship_all(kRussian, kEnglish);
    ASSERT_NE(open_store(), nullptr);
    store_->loadWordsBase();
  }
  // The version row comes with the shipped file, so it is left out; sorting lets whole lists be
  // compared.
  std::vector<std::string> setting_names() {
    return query_column(installed("settings.db"), "SELECT name FROM settings WHERE name != 'version' ORDER BY name");
  }
};

TEST_F(WordsStoreTest, OpenWordsInRowOrder) {
  DB::WordIds ids;
  store_->getWordsIds(ids);
  EXPECT_EQ(ids, (DB::WordIds{{2, 2}, {5, 1}, {7, 1}}));
  store_->markWordPassed(5);
  store_->getWordsIds(ids);
  EXPECT_EQ(ids, (DB::WordIds{{2, 2}, {7, 1}}));
}

TEST_F(WordsStoreTest, ExhaustedBaseIsPlayedAgain) {
  // With 9 already passed in the fixture, these three leave no open word, so all four come back, 9
  // included, and the stale pair 100, 100 is dropped.
  for (int id : {2, 5, 7}) store_->markWordPassed(id);
  DB::WordIds ids = {{100, 100}};
  store_->getWordsIds(ids);
  EXPECT_EQ(ids, (DB::WordIds{{2, 2}, {5, 1}, {7, 1}, {9, 1}}));
}

TEST_F(WordsStoreTest, EmptyOrMissingBaseHasNoWords) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  std::vector<Case> cases = {
      {"no rows", [&] { run_sql(installed("enwords.db"), "DELETE FROM word; DELETE FROM definition;"); }},
      {"no word table", [&] { run_sql(installed("enwords.db"), "DROP TABLE word;"); }},
      {"missing file", [&] { std::filesystem::remove(installed("enwords.db")); }},
  };
  // The cases build on one another: the same installed file loses its rows, then its table, then
  // itself.
  for (const auto& c : cases) {
    c.make();
    store_->loadWordsBase();
    DB::WordIds ids = {{1, 1}};
    store_->getWordsIds(ids);
    EXPECT_TRUE(ids.empty()) << c.what;
    EXPECT_TRUE(store_->getWordDescriptor(5).isEmpty()) << c.what;
    EXPECT_EQ(store_->getAllWordsCount(), 0) << c.what;
    EXPECT_EQ(store_->getWordsCount(), 0) << c.what;
    store_->updateCurWord(5);
    EXPECT_EQ(store_->getCurWord(), std::make_pair(-1, -1)) << c.what;
    store_->markWordPassed(5);
  }
  EXPECT_TRUE(logged("no words"));
  EXPECT_FALSE(platform::FileUtils::isRegularFile(installed("enwords.db")));  // not recreated empty
}

TEST_F(WordsStoreTest, DescriptorsSkipEmptyAssociations) {
  WordDescriptor star = store_->getWordDescriptor(5);
  EXPECT_EQ(star.getID(), 5);
  EXPECT_EQ(std::u32string(star.getWord()), U"STAR");
  EXPECT_EQ(star.getTips(), (std::vector<std::u32string>{U"SKY", U"NIGHT", U"LIGHT", U"SUN"}));
  EXPECT_TRUE(store_->getWordDescriptor(7).isEmpty());  // no association rows
  EXPECT_TRUE(store_->getWordDescriptor(404).isEmpty());
  EXPECT_EQ(store_->getWordDescriptor(404).getID(), 0);

  ge_cur_locale = GE_LOCALE_RU;
  // loadWordsBase picks the base by the current locale; word 1 exists only in the Russian one.
  store_->loadWordsBase();
  WordDescriptor russian = store_->getWordDescriptor(1);
  EXPECT_EQ(std::u32string(russian.getWord()), U"ЗВЕЗДА");
  EXPECT_EQ(russian.getTips().back(), U"СОЛНЦЕ");
}

// The pair -1, -1 means no current word. Passing word 2 closes it, so it stops being current with
// no further update.
TEST_F(WordsStoreTest, CurrentWordOnlyWhileOpen) {
  EXPECT_EQ(store_->getCurWord(), std::make_pair(-1, -1));
  store_->updateCurWord(2);
  EXPECT_EQ(store_->getCurWord(), std::make_pair(2, 2));
  store_->markWordPassed(2);
  EXPECT_EQ(store_->getCurWord(), std::make_pair(-1, -1));
}

// The first getWordsCount finds one passed word and stores that number. Marking 5 makes two, yet
// the stored 1 is returned until updateWordsCount replaces it.
TEST_F(WordsStoreTest, WordsCountIsCountedOnceThenStored) {
  EXPECT_EQ(store_->getAllWordsCount(), 4);
  EXPECT_EQ(store_->getWordsCount(), 1);  // word 9 was passed
  store_->markWordPassed(5);
  EXPECT_EQ(store_->getWordsCount(), 1);  // the stored count is kept
  store_->updateWordsCount(6);
  EXPECT_EQ(store_->getWordsCount(), 6);
}

TEST_F(WordsStoreTest, EraseCurrentGameRemovesOnlyThisLanguagesGame) {
  DB& db = *store_;
  // Twelve updates give twelve rows per language, prefixed by the locale in force at the call.
  // Erasing under English removes eleven of its rows, so 1 and 12 remain. The crystalls amount
  // carries neither prefix and stays too.
  auto fill_game = [&] {
    db.updateWordsHintState(0x10);
    db.updateTimeState(600);
    db.updatePassedWordsState(3);
    db.updatePauseModeState(true);
    db.updateFinishedGameState(true);
    db.updateCurWord(5);
    db.updateDelLettersState(true);
    db.updateLettersMapState("0100");
    db.updateRandomLettersMapState(U"XYZ");
    db.updateStarsTimes("1:2");
    db.updateAddTimeUsedState(true);
    db.updateFinishesCountState(4);  // kept: not part of one game
  };
  ge_cur_locale = GE_LOCALE_RU;
  fill_game();
  ge_cur_locale = GE_LOCALE_EN;
  fill_game();
  db.updateCrystallsAmount(12);
  db.eraseCurrentGame();
  std::vector<std::string> left = setting_names();
  EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::string& n) { return n.rfind("en_", 0) == 0; }), 1);
  EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::string& n) { return n.rfind("ru_", 0) == 0; }), 12);
  EXPECT_EQ(db.getFinishesCountState(), 4);
  EXPECT_EQ(db.getCrystallsAmount(), 12);
}

TEST_F(WordsStoreTest, EraseCurrentGameRollsBackOnAFailure) {
  DB& db = *store_;
  db.updateWordsHintState(0x10);
  db.updateTimeState(600);
  // The star times must be stored, or the trigger below would have no row to fire on.
  db.updateStarsTimes("1:2");
  std::vector<std::string> before = setting_names();
  // The tenth removal fails: the nine before it must come back.
  store_->settings_connection()->sqlExecute(
      "CREATE TRIGGER refuse BEFORE DELETE ON settings WHEN old.name = 'en_star_times' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  // RAISE(ABORT) undoes only the failing delete and keeps the transaction open, so the earlier
  // removals come back only through a rollback of the whole transaction.
  db.eraseCurrentGame();
  EXPECT_EQ(setting_names(), before);
  EXPECT_EQ(db.getTimeState(), 600);
  EXPECT_TRUE(logged("the previous game is kept"));
  store_->settings_connection()->sqlExecute("DROP TRIGGER refuse;");
  db.eraseCurrentGame();  // no transaction was left open
  EXPECT_EQ(db.getTimeState(), 0);
}

TEST_F(WordsStoreTest, EraseCurWordStateRemovesThePerWordKeys) {
  DB& db = *store_;
  db.updateWordsHintState(0x10);
  db.updateDelLettersState(true);
  db.updatePauseModeState(true);
  db.updateCurWord(5);
  db.updateLettersMapState("01");
  db.updateRandomLettersMapState(U"QW");
  db.updateTimeState(42);
  // Of the seven values written above, only the one under en_words_hash outlives this erase.
  db.eraseCurWordState();
  EXPECT_EQ(setting_names(), std::vector<std::string>({"en_words_hash"}));
}

TEST_F(WordsStoreTest, CountHistory) {
  struct Case {
    const char* stored;
    std::vector<int> read;
    int added;
    const char* after;
  };
  std::vector<Case> cases = {
      {"5:12:7", {5, 12, 7}, 1, "5:12:7:1"}, {"5::7", {5, 7}, 2, "5::7:2"}, {"5:", {5}, 3, "5:3"}, {"", {}, 4, "4"}};
  // Reading skips empty parts, while appending keeps the stored text: "5::7" reads as 5 and 7 but
  // grows to "5::7:2". No second colon follows a trailing one, so "5:" becomes "5:3". The 99 shows
  // that old list contents are dropped.
  for (const auto& c : cases) {
    store_->updateStringField(store_->settings_connection(), "settings", "en_count_history", c.stored);
    std::vector<int> history = {99};
    store_->getCountHistoryState(history);
    EXPECT_EQ(history, c.read) << c.stored;
    store_->addCountHistoryState(c.added);
    EXPECT_EQ(store_->getStringField(store_->settings_connection(), "settings", "en_count_history"), c.after);
  }
}

TEST_F(WordsStoreTest, FillerLettersAreKeptAsUtf8) {
  DB& db = *store_;
  db.updateRandomLettersMapState(U"ЖЁXZ");
  EXPECT_EQ(db.getRandomLettersMapState(), U"ЖЁXZ");
  EXPECT_EQ(db.getStringField(db.settings_connection(), "settings", "en_rnd_letters_map"), "ЖЁXZ");
  // A map comes back with at most 256 letters, so 300 are cut. The invalid texts that follow must
  // read as empty, not as these letters.
  db.updateRandomLettersMapState(std::u32string(300, U'A'));
  EXPECT_EQ(db.getRandomLettersMapState().size(), 256u);
  db.updateRandomLettersMapState(std::u32string(1, char32_t(0xD800)));  // a lone surrogate
  EXPECT_EQ(db.getRandomLettersMapState(), U"");
  db.updateStringField(db.settings_connection(), "settings", "en_rnd_letters_map", "\xff\xfe");
  EXPECT_EQ(db.getRandomLettersMapState(), U"");
}

TEST_F(WordsStoreTest, LanguagesKeepTheirOwnGames) {
  DB& db = *store_;
  ge_cur_locale = GE_LOCALE_RU;
  db.updateTimeState(100);
  db.updateCurWord(1);
  ge_cur_locale = GE_LOCALE_EN;
  db.updateTimeState(200);
  db.eraseCurrentGame();
  ge_cur_locale = GE_LOCALE_RU;
  // Word 1 is in the Russian base alone, so that base is loaded before the current word is asked
  // for.
  store_->loadWordsBase();
  EXPECT_EQ(db.getTimeState(), 100);
  EXPECT_EQ(db.getCurWord(), std::make_pair(1, 1));
}

// Emptiness follows the text alone: STAR without tips is not empty, a blank word with a tip is. A
// copy keeps its id and text after the original is set again.
TEST(WordDescriptorTest, EmptyMeansNoText) {
  WordDescriptor empty;
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(empty.getID(), 0);
  EXPECT_EQ(std::u32string(empty.getWord()), U"");
  WordDescriptor bare;
  bare.set(7, U"STAR", {});
  EXPECT_FALSE(bare.isEmpty());
  WordDescriptor copy = bare;
  bare.set(8, U"", {U"SKY"});
  EXPECT_TRUE(bare.isEmpty());
  EXPECT_EQ(copy.getID(), 7);
  EXPECT_EQ(std::u32string(copy.getWord()), U"STAR");
}

}  // namespace
