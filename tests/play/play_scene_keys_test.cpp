// Keyboard play on the play screen: typed letters tap the pad, Backspace
// takes back, Enter continues; otherwise Backspace is the back key.
#include <gtest/gtest.h>

#include "play/typed_letter.h"
#include "play_scene_fixture.h"

namespace {

class PlayKeys : public PlaySceneTest {
 protected:
  // The locale is a global and is set before the words are shipped and the screen is opened. The
  // word is shipped twice, so whichever entry the game takes, the strip and the pad are known.
  void open_in(GameLocales locale, const PlayWord& word) {
    ge_cur_locale = locale;
    ship_words({word, word});
    open();
  }
  void backspace() { press_key(platform::kKeyBackspace); }
};

// Checks the folding by itself, without a screen. 0 means that the character is not a pad letter
// in that locale: the other alphabet, a digit or a space. Both cases of Ё become Е.
TEST(TypedLetter, FoldsCaseAndYoAndRefusesTheOtherAlphabet) {
  struct Case {
    char32_t typed;
    GameLocales locale;
    char32_t letter;
  } cases[] = {
      {U'a', GE_LOCALE_EN, U'A'}, {U'Z', GE_LOCALE_EN, U'Z'}, {U'д', GE_LOCALE_EN, 0},  {U'1', GE_LOCALE_EN, 0},
      {U'д', GE_LOCALE_RU, U'Д'}, {U'Я', GE_LOCALE_RU, U'Я'}, {U'ё', GE_LOCALE_RU, U'Е'}, {U'Ё', GE_LOCALE_RU, U'Е'},
      {U'a', GE_LOCALE_RU, 0},    {U' ', GE_LOCALE_RU, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(pad_letter_of(c.typed, c.locale), c.letter) << uint32_t(c.typed);
}

// The mixed case and the Ё in the typed text must come out as the plain capitals of the word, so
// "дЁрЕво" fills the strip with ДЕРЕВО and is guessed.
TEST_F(PlayKeys, AWordSpeltOnTheKeyboardInEitherLanguage) {
  struct Case {
    GameLocales locale;
    PlayWord word;
    const char* typed;
  } cases[] = {
      {GE_LOCALE_EN, {"LETTER", {"ALPHABET", "MAIL", "WORD", "PAPER"}}, "lEtTeR"},
      {GE_LOCALE_RU, {"ДЕРЕВО", {"ЛЕС", "ДУБ", "ЛИСТ", "КОРА"}}, "дЁрЕво"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    fresh();
    open_in(c.locale, c.word);
    clear_effects();
    type(c.typed);
    EXPECT_EQ(strip_text(), c.word.word);
    // Six letters are typed but this file is heard once, so the keys do not share one sound.
    EXPECT_EQ(count_effect("sound/letter1.mp3"), 1) << "the keys' sounds, as a touch";
    step(0.9f);
    EXPECT_EQ(engine().get_score(), 1);
  }
}

TEST_F(PlayKeys, LettersOfTheOtherAlphabetAndOffThePadAreIgnored) {
  open_in(GE_LOCALE_EN, {"CAT", {"MEOW", "PET", "WHISKERS", "MOUSE"}});
  type("дж");
  type("c");
  EXPECT_EQ(strip_text(), "C??");
  type("cc");  // the pad's one C is used
  EXPECT_EQ(strip_text(), "C??");
}

// Typed letters go round the bought L in slot 1: "pan" lands in slots 0, 2 and 3. Backspace
// removes N, then A, then passes over L to remove P.
TEST_F(PlayKeys, BackspaceTakesBackPastAHeldLetterAndIsNotTheBackKeyThen) {
  open_in(GE_LOCALE_EN, {"PLANET", {"ORBIT", "MARS", "SATURN", "GLOBE"}});
  engine().add_crystalls(20);
  tap_path("HintDesk/open_letter_button");
  tap_path("OpenLetterDialog/yes");
  tap(strip->get_slots()[1].empty_circle);  // L bought
  step(0.1f);
  type("pan");
  EXPECT_EQ(strip_text(), "PLAN??");
  backspace();
  backspace();
  EXPECT_EQ(strip_text(), "PL????");
  backspace();
  EXPECT_EQ(strip_text(), "?L????") << "the held letter stays";
  backspace();  // nothing left to take back: does nothing, and does not leave
  EXPECT_EQ(strip_text(), "?L????");
  EXPECT_EQ(visits(GE_MAIN_MENU_SCENE), 1);
}

TEST_F(PlayKeys, WithADialogOpenBackspaceIsTheBackKeyAndLettersAreIgnored) {
  open_in(GE_LOCALE_EN, {"PLANET", {"ORBIT", "MARS", "SATURN", "GLOBE"}});
  engine().add_crystalls(20);
  type("p");
  tap_path("HintDesk/skip_word_button");
  ASSERT_TRUE(shown("SkipWordDialog"));
  // L is a letter of PLANET and still free on the pad, so only the open dialog can be the reason
  // that it is ignored.
  type("l");
  EXPECT_EQ(strip_text(), "P?????");
  backspace();
  EXPECT_FALSE(shown("SkipWordDialog")) << "closed as by the back key";
  EXPECT_EQ(strip_text(), "P?????");
  EXPECT_EQ(visits(GE_MAIN_MENU_SCENE), 1);
}

// Walks through the word in play, the animation and the pause. Enter has an effect only in the
// last of these, and Backspace must neither take letters from a guessed word nor leave during its
// animation.
TEST_F(PlayKeys, DuringTheAnimationBackspaceAndEnterDoNothingAndEnterContinuesOnThePause) {
  open_in(GE_LOCALE_EN, {"PLANET", {"ORBIT", "MARS", "SATURN", "GLOBE"}});
  press_key(platform::kKeyEnter);  // no Continue while a word is in play
  EXPECT_EQ(strip_text(), "??????");
  type("planet");
  // One second in, the guess is booked but the animation still runs; the 3.5 s further down bring
  // the pause screen.
  step(1);
  backspace();
  press_key(platform::kKeyEnter);
  EXPECT_EQ(strip_text(), "PLANET");
  EXPECT_EQ(visits(GE_MAIN_MENU_SCENE), 1);
  step(3.5f);
  ASSERT_TRUE(shown("play_button"));
  type("x");
  press_key(platform::kKeyEnter);
  EXPECT_FALSE(engine().is_pause_between_words());
  EXPECT_TRUE(play->is_word_in_play());
}

// With no word in play there is nothing to take back, so Backspace acts as the back key and the
// menu gets its second visit.
TEST_F(PlayKeys, OnThePauseScreenBackspaceLeaves) {
  open_in(GE_LOCALE_EN, {"PLANET", {"ORBIT", "MARS", "SATURN", "GLOBE"}});
  finish_word_and_animation();
  backspace();
  EXPECT_EQ(visits(GE_MAIN_MENU_SCENE), 2);
}

// The readout is the running screen itself, reached through a global pointer. Leaving must reset
// that pointer to null, or readers would go on using a screen that is no longer running.
TEST_F(PlayKeys, TheReadoutShowsThePadAndTheStripWhileTheScreenRuns) {
  open_in(GE_LOCALE_EN, {"CAT", {"MEOW", "PET", "WHISKERS", "MOUSE"}});
  ASSERT_EQ(get_play_readout(), play);
  type("ca");
  std::vector<StripSlotReadout> slots = get_play_readout()->strip_slots();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[1].letter.value_or(""), "A");
  // A slot's letter is optional: an empty slot holds no value, not an empty string.
  EXPECT_FALSE(slots[2].letter);
  EXPECT_EQ(get_play_readout()->pad_keys().size(), 14u);
  press_key(platform::kKeyBack);
  EXPECT_EQ(get_play_readout(), nullptr);
}

}  // namespace
