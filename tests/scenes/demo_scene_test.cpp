// The tutorial: its three pages and the scripted demonstration, that it
// books nothing, how the game starts from it and how it is left.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/game_scene.h"
#include "app/game_scene_manager.h"
#include "base/locales.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/key_code.h"
#include "play/available_letters.h"
#include "play/hint_desk.h"
#include "play/selected_letters.h"
#include "scenes/demo_scene.h"
#include "scenes/menu_fixture.h"
#include "services/achievements.h"
#include "services/game_services_manager.h"
#include "storage/db.h"
#include "support/word_base_file.h"
#include "text/game_string_manager.h"
#include "text/localized_strings.h"

namespace menu_test {
namespace {

using ::testing::ElementsAre;

class DemoSceneTest : public MenuScenesTest {
 protected:
  // Relies on a store in which no game has been started: there the play button leads to the
  // tutorial instead of the game.
  void enter() {
    start();
    tap("play");
    ASSERT_EQ(shown_id(), GE_DEMO_SCENE);
  }
  // Past the first two pages, each closed by continue once it shows.
  void to_third_page() {
    // The first page holds its button back for 3 s and the second for 2 s. The extra 0.1 s keeps
    // the tap clear of the limit, as a tap before it is ignored.
    advance(3.1f);
    tap("continue");
    advance(2.1f);
    tap("continue");
  }
  // Valid only while the tutorial is the shown screen; the references below likewise need their
  // node to exist.
  DemoScene& demo() { return *dynamic_cast<DemoScene*>(screen()); }
  bool shown(const std::string& path) { return node(path)->isVisible(); }
  SelectedLetters& strip() { return *dynamic_cast<SelectedLetters*>(node("SelectedLetters")); }
  HintDesk& desk() { return *dynamic_cast<HintDesk*>(node("HintDesk")); }
  // Joins the letters in slot order. Empty slots add nothing, so the result is the part of the
  // word placed so far and can be compared with a prefix of demo_word().
  std::u32string placed() {
    std::u32string letters;
    for (const auto& slot : strip().get_slot_states()) letters += slot.letter;
    return letters;
  }
  bool row_open(unsigned i) { return desk().get_row(i).open_plate->isVisible(); }
  // Read in the current locale, so the same expectations serve both languages.
  std::u32string demo_word() { return get_string_manager()->get_localized_string(GE_STR_DEMO_WORD, ge_cur_locale); }
  // Counts exact file names among the effects recorded since the last clear_sound().
  int count(const std::string& file) {
    auto all = effects();
    return int(std::count(all.begin(), all.end(), file));
  }
  void press(platform::KeyCode key) {
    // Only the release is injected; that alone makes the tutorial leave.
    platform::Director::getInstance()->getEventDispatcher()->injectKeyReleased(key);
    advance(0.1f);
  }
};

TEST_F(DemoSceneTest, ThreePagesEachClosedByContinueThenTheGame) {
  for (const char* language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    // Each language needs a fresh store: the pass before ends with a started game, and then play
    // would no longer lead to the tutorial. The first TearDown() closes what the framework has set
    // up.
    TearDown();
    SetUp();
    use_device(kPhone, language);
    enter();
    // Page 0: the empty slots of the word; Continue after 3 s, not before.
    EXPECT_TRUE(shown("word_label"));
    EXPECT_TRUE(shown("SelectedLetters"));
    EXPECT_EQ(strip().get_word(), demo_word());
    EXPECT_EQ(placed(), U"");
    EXPECT_FALSE(shown("AvailableLetters"));
    advance(2.9f);
    EXPECT_FALSE(shown("continue"));
    // The button is still hidden, so this tap must leave the step at 0. With the 0.2 s that
    // follow, 2.9 s becomes more than the 3 s limit.
    tap("continue");
    EXPECT_EQ(demo().get_demo_step(), 0);
    advance(0.2f);
    EXPECT_TRUE(shown("continue"));

    // Page 1: all four associations; a double tap turns one page only.
    tap("continue");
    tap("continue");
    EXPECT_EQ(demo().get_demo_step(), 1);
    EXPECT_FALSE(shown("word_label"));
    EXPECT_FALSE(shown("SelectedLetters"));
    EXPECT_TRUE(shown("hints_label"));
    EXPECT_TRUE(shown("HintDesk"));
    for (unsigned i = 0; i < HintDesk::kRows; ++i) EXPECT_TRUE(row_open(i)) << i;
    // The second page's limit is 2 s: nothing at 1.9 s, the button after 0.2 s more.
    advance(1.9f);
    EXPECT_FALSE(shown("continue"));
    advance(0.2f);

    // Page 2: the demonstration.
    clear_sound();
    tap("continue");
    EXPECT_EQ(demo().get_demo_step(), 2);
    EXPECT_TRUE(shown("goal_label"));
    EXPECT_TRUE(shown("AvailableLetters"));
    EXPECT_TRUE(shown("hand"));
    EXPECT_FALSE(row_open(1));
    // A look at the middle of the script: three letters are placed, and rows 1 and 2 have opened
    // while row 3 is still closed. By 8.2 s the word is complete.
    advance(5.5f);
    EXPECT_EQ(placed(), demo_word().substr(0, 3));
    EXPECT_TRUE(row_open(1));
    EXPECT_TRUE(row_open(2));
    EXPECT_FALSE(row_open(3));
    EXPECT_FALSE(shown("continue"));
    advance(2.7f);
    EXPECT_EQ(placed(), demo_word());
    EXPECT_FALSE(shown("AvailableLetters"));
    EXPECT_FALSE(shown("hand"));
    EXPECT_TRUE(shown("continue"));
    // One sound for each of the two rows opened and one for each of the five letters.
    EXPECT_EQ(count("sound/assocication_open.mp3"), 2);
    EXPECT_EQ(count("sound/letter1.mp3"), 5);
    EXPECT_EQ(count("sound/word_guessed.mp3"), 1);

    // The whole demonstration has run and still no game is stored as started; only the last
    // continue starts one.
    EXPECT_FALSE(get_db_manager()->getStartedGameState());
    tap("continue");
    advance(0.2f);
    EXPECT_EQ(shown_id(), GE_PLAY_SCENE);
    // The game takes the tutorial's place in the history, so the menu lies directly below it.
    EXPECT_THAT(get_scene_manager()->get_history(), ElementsAre(GE_MAIN_MENU_SCENE, GE_PLAY_SCENE));
    EXPECT_TRUE(get_game_engine()->isGameStarted());
    EXPECT_TRUE(get_db_manager()->getStartedGameState());
  }
}

TEST_F(DemoSceneTest, TheSolvedWordBooksNothing) {
  enter();
  GameEngine* engine = get_game_engine();
  int crystals = engine->get_crystalls_number();
  // Drops what was logged on the way in, so the lists below hold only what the tutorial logs.
  kit_.clear();
  to_third_page();
  advance(7.0f);  // the fifth letter is placed
  // Looked at right after the fifth letter, when a solved word would have its results pending. The
  // 1.5 s that follow run past the end of the script, so the continue button is there for the tap.
  EXPECT_FALSE(strip().isScheduled("write_results"));
  advance(1.5f);
  EXPECT_EQ(engine->get_crystalls_number(), crystals);
  EXPECT_EQ(engine->get_score(), 0);
  EXPECT_FALSE(get_services_manager()->is_achievement_unlocked(ach_humanoid));
  EXPECT_FALSE(get_db_manager()->getStartedGameState());
  EXPECT_THAT(events(), ElementsAre());
  tap("continue");
  advance(0.2f);
  // The event is logged on the last continue, not on entering or when the word is solved.
  EXPECT_THAT(events(), ElementsAre("demo_shown lang=en"));
  EXPECT_EQ(engine->get_crystalls_number(), crystals);
  EXPECT_EQ(engine->get_score(), 0);
}

TEST_F(DemoSceneTest, BackLeavesWithoutAGameAndTheMenuLeadsHereAgain) {
  for (platform::KeyCode key : {platform::kKeyBack, platform::kKeyBackspace}) {
    SCOPED_TRACE(key);
    TearDown();
    SetUp();
    enter();
    to_third_page();
    // Lets the script finish first, so even a tutorial watched to its end counts as no game when
    // left with a key.
    advance(8.2f);
    press(key);
    EXPECT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
    EXPECT_FALSE(get_game_engine()->isGameStarted());
    EXPECT_FALSE(get_db_manager()->getStartedGameState());
    EXPECT_THAT(events(), ElementsAre());
    // Leaving by key does not mark the tutorial as done, so play opens it once more.
    tap("play");
    EXPECT_EQ(shown_id(), GE_DEMO_SCENE);
  }
}

TEST_F(DemoSceneTest, TypedLettersDoNothing) {
  enter();
  to_third_page();
  std::string first = "W";
  platform::Director::getInstance()->getEventDispatcher()->injectTextInput(first);
  // At 0.5 s the script has not placed its first letter yet, so a letter in the strip could only
  // be the typed one.
  advance(0.5f);
  EXPECT_EQ(placed(), U"");
}

TEST_F(DemoSceneTest, WithoutAWordToPlayTheLastContinueSaysSo) {
  // The base holds this single word of 17 letters, too long to be played, so the game finds no
  // word. It has to be written before enter() starts the game.
  FixtureWord too_long{1, "ABCDEFGHIJKLMNOPQ", 1, nullptr, {"ONE", "TWO", "THREE", "FOUR"}};
  make_word_base(dir_.path() + "/enwords.db", DB::kEnWordsVersion, {too_long});
  enter();
  to_third_page();
  advance(8.2f);
  tap("continue");
  advance(0.2f);
  // The tutorial stays on screen and carries the message, instead of giving way to a game without
  // a word.
  EXPECT_EQ(shown_id(), GE_DEMO_SCENE);
  auto* scene = dynamic_cast<GameScene*>(screen());
  ASSERT_NE(scene->get_dialog(), nullptr);
  EXPECT_EQ(scene->get_dialog()->getName(), "no_word_message");
}

}  // namespace
}  // namespace menu_test
