// The letter pad: key sounds, which keys react, removed fillers, keyboard
// presses and what the driver reads.
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "ui/dialogs.h"

namespace {

// The associations shipped with each word; these tests look only at the word itself.
const std::vector<std::string> kFour = {"ONE", "TWO", "THREE", "FOUR"};

class LetterPadTest : public PlayTest {};

std::string letter_sound(int n) { return "sound/letter" + std::to_string(n) + ".mp3"; }

TEST_F(LetterPadTest, EachPlacedLetterSoundsOneStepHigherUpToTheTenth) {
  ship_words({{"CONSTELLATIONS", kFour}});
  start();
  clear_effects();
  tap_word(U"CONSTELLATIONS");
  std::vector<std::string> expected;
  // The word has 14 letters, so sounds 1 to 10 rise and letters 11 to 14 repeat the tenth. The
  // guessed-word sound follows the last letter.
  for (int n = 1; n <= 14; ++n) expected.push_back(letter_sound(std::min(n, 10)));
  expected.push_back("sound/word_guessed.mp3");
  EXPECT_EQ(effects(), expected);
}

TEST_F(LetterPadTest, KeysUsedUpByBoughtLettersCountForTheSound) {
  ship_words({{"PLANE", kFour}});
  start();
  // The two ones stand for P and N as already bought. They use up two keys, so L is the third
  // letter and gets the third sound. The rebuild makes the new pad read this state.
  store().updateLettersMapState("10010");
  rebuild();
  clear_effects();
  tap_word(U"L");
  EXPECT_EQ(effects(), std::vector<std::string>{letter_sound(3)});
}

TEST_F(LetterPadTest, AFullStripLetsNoKeyReactUntilALetterIsTakenBack) {
  ship_words({{"CAT", kFour}});
  start();
  // The right letters in a wrong order: the strip is full, but the word is not guessed.
  tap_word(U"ACT");
  clear_effects();
  for (unsigned k = 0; k < 14; ++k)
    if (AvailableLetters::is_available(pad->get_key(k))) tap(pad->get_key(k).button);
  EXPECT_TRUE(effects().empty());
  unsigned available = 0;
  for (const auto& key : pad->get_key_states()) available += key.shown;
  // Of 14 keys three are used. The others still show as available, so it is the full strip that
  // stops them.
  EXPECT_EQ(available, 11u);
  tap(strip->get_slots()[0].empty_circle);
  tap_word(U"CAT");
  EXPECT_EQ(words_complete, 1);
}

TEST_F(LetterPadTest, TakenBackKeysShowTheLetterColourAgain) {
  ship_words({{"CAT", kFour}});
  start();
  unsigned c = keys_showing(U'C').front();
  const platform::Color3B letter(56, 55, 53), used(131, 113, 102);  // the default design
  EXPECT_EQ(pad->get_key(c).label->getColor(), letter);
  tap(pad->get_key(c).button);
  EXPECT_EQ(pad->get_key(c).label->getColor(), used);
  EXPECT_TRUE(pad->get_key(c).used_mark->isVisible());
  // Tapping the filled slot takes its letter back, and the key must then look and act as it did
  // before.
  tap(strip->get_slots()[0].empty_circle);
  EXPECT_EQ(pad->get_key(c).label->getColor(), letter);
  EXPECT_TRUE(AvailableLetters::is_available(pad->get_key(c)));
}

TEST_F(LetterPadTest, RemovedFillersStayUntouchableAndSurviveARestart) {
  ship_words({{"PLANE", kFour}});
  start();
  EXPECT_TRUE(pad->can_disable_letters());
  pad->disable_fake_letters();
  // The pad's change alone would not outlast the rebuild, so the test stores the state as well.
  store().updateDelLettersState(true);
  EXPECT_FALSE(pad->can_disable_letters());
  rebuild();
  unsigned removed = 0;
  for (unsigned k = 0; k < 14; ++k) {
    const auto& key = pad->get_key(k);
    EXPECT_EQ(key.disabled_mark->isVisible(), key.fake) << k;
    if (!key.fake) continue;
    ++removed;
    tap(key.button);
    // Even the call that gives a used key back must not revive a removed filler.
    pad->make_letter_available(int(key.row), int(key.col));
    EXPECT_FALSE(AvailableLetters::is_available(key));
  }
  // Fourteen keys less the five letters of PLANE.
  EXPECT_EQ(removed, 9u);
  // The first slot still waits for a letter, so none of the taps on removed keys placed one.
  EXPECT_EQ(strip->get_slots()[0].question_label->isVisible(), true);
}

TEST_F(LetterPadTest, KeyboardPressesTapTheFirstAvailableKeyShowingTheLetter) {
  ship_words({{"APPLE", kFour}});
  start();
  std::vector<unsigned> p_keys = keys_showing(U'P');
  // Exactly two keys show P, so no filler repeats it and the third press has to fail.
  ASSERT_EQ(p_keys.size(), 2u);
  EXPECT_TRUE(pad->press_letter(U'A'));
  EXPECT_TRUE(pad->press_letter(U'P'));
  EXPECT_FALSE(AvailableLetters::is_available(pad->get_key(p_keys[0])));
  EXPECT_TRUE(AvailableLetters::is_available(pad->get_key(p_keys[1])));
  EXPECT_TRUE(pad->press_letter(U'P'));
  EXPECT_FALSE(pad->press_letter(U'P'));  // none left
  EXPECT_FALSE(pad->press_letter(U'Ж'));
  EXPECT_EQ(strip->get_slots()[2].letter, U'P');
  // A dialog in front swallows the press, as it would a finger.
  ASSERT_TRUE(show_dialog_ok(scene, "info_icon.png", U"Hello", 0.7f, 3, {}));
  // True means that a key was found and tapped, not that a letter was placed: the strip still
  // waits at index 3, after A, P and P.
  EXPECT_TRUE(pad->press_letter(U'L'));
  EXPECT_EQ(strip->get_cur_letter_to_open(), 3u);
  scene->close_all_dialogs();
  // A hidden pad (between words) takes no press, nor does what lies under it.
  pad->setVisible(false);
  // Unlike behind a dialog, the press is refused here, because a hidden pad offers no key to tap.
  EXPECT_FALSE(pad->press_letter(U'L'));
  strip->setVisible(false);
  EXPECT_FALSE(strip->take_back_last_letter());
  strip->setVisible(true);
  pad->setVisible(true);
  EXPECT_TRUE(pad->press_letter(U'L'));
  EXPECT_EQ(strip->get_cur_letter_to_open(), 4u);
}

TEST_F(LetterPadTest, TheUpperRowTellsThePlaySceneOfATouch) {
  ship_words({{"CAT", kFour}});
  start();
  int touched = 0;
  node_area area(scene, 0.5f, 0.5f, 1, 0.17f);
  auto* other = AvailableLetters::create_aletters(area, [&touched] { ++touched; });
  ASSERT_TRUE(other);
  add_node(scene, other, ss_fit, area, true);
  other->set_letters(std::vector<GameStringManager::LetterDescriptor>(14, {U'X', true}));
  // Keys 0 and 7 are in different rows, and just one of the two taps may reach the callback.
  tap(other->get_key(0).button);
  tap(other->get_key(7).button);
  EXPECT_EQ(touched, 1);
  other->disable_touches();
  tap(other->get_key(1).button);
  // With touches disabled the key does not even become marked as used.
  EXPECT_FALSE(other->get_key(1).used_mark->isVisible());
}

}  // namespace
