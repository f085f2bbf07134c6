// The word strip played by tapping pad keys: the verdict, the booking, the
// take-back, bought letters and their stored map.
#include <gtest/gtest.h>

#include <functional>

#include "game/presents_kind.h"
#include "platform/runtime/director.h"
#include "play_fixture.h"

namespace {

using platform::Color3B;

// Plays words on the strip by tapping pad keys and checks colours, letters, score and store as
// time passes. The last letter of a word brings the verdict: a right word turns green slot by slot
// and is booked in the engine after 0.8 seconds, a wrong one turns red and, with the auto-delete
// bonus, is erased after the same delay. Several tests change the word, the letters or the scene
// while such a delay is running. Words and bonuses are set before start, and a test that edits the
// stored letters by hand calls rebuild to show them.
constexpr Color3B kGreen(0, 154, 119);
constexpr Color3B kRed(255, 0, 0);
constexpr Color3B kWhite(255, 255, 255);
const std::vector<std::string> kFour = {"ONE", "TWO", "THREE", "FOUR"};

class WordStripTest : public PlayTest {
 protected:
  const SelectedLetters::SLetterDescr& slot(unsigned i) const { return strip->get_slots()[i]; }
  Color3B circle(unsigned i) const { return slot(i).filled_circle->getColor(); }
  std::string letters() const {
    std::string text;
    for (size_t i = 0; i < strip->get_word().size(); ++i)
      text += SelectedLetters::is_filled(slot(unsigned(i))) ? slot(unsigned(i)).letter_label->getString() : "?";
    return text;
  }
  // The play scene's answer to a bought letter.
  void handle_bought_letters() {
    // The order matters: the map is read after holdLetter so that it includes slot i, and the
    // verdict is asked for last because the bought letter may be the one that completes the word.
    // A test that buys letters installs this before the first purchase.
    engine().set_on_letter_openned_handler([this](unsigned i) {
      strip->holdLetter(i);
      store().updateLettersMapState(strip->getHoldLettersMap());
      strip->do_check_for_guessed_letter();
    });
  }
};

TEST_F(WordStripTest, ACorrectWordTurnsGreenInAWaveAndIsBookedOnceAfterPointEightSeconds) {
  ship_words({{"PLANE", kFour}, {"CAT", kFour}});
  start();
  int crystals = engine().get_crystalls_number();
  tap_word(U"PLAN");
  EXPECT_EQ(count_effect("sound/word_guessed.mp3"), 0);
  tap_word(U"E");
  EXPECT_EQ(letters(), "PLANE");
  EXPECT_EQ(words_complete, 1);
  EXPECT_EQ(count_effect("sound/word_guessed.mp3"), 1);
  // The wave runs over all 14 slots: slot k after k × 0.78 ÷ 14 s.
  step(0.1f);
  // One slot takes 0.78 ÷ 14, about 0.056 s. At 0.1 s slot 1 (0.056 s) has turned and slot 2
  // (0.111 s) has not.
  EXPECT_EQ(circle(0), kGreen);
  EXPECT_EQ(circle(1), kGreen);
  EXPECT_EQ(circle(2), kWhite);
  step(0.2f);
  EXPECT_EQ(circle(4), kGreen);  // 0.22 s: the five-letter wave is over
  // Slot 13 is due at 13 × 0.056, about 0.72 s, so it is still white at 0.3 s although the word
  // ended at slot 4.
  EXPECT_EQ(slot(13).filled_circle->getColor(), kWhite);
  // 0.1 + 0.2 + 0.49 s bring the clock to 0.79 s, just short of the booking; the next 0.01 s
  // reaches it.
  step(0.49f, 0.49f);
  EXPECT_EQ(slot(13).filled_circle->getColor(), kGreen);
  EXPECT_EQ(engine().get_score(), 0) << "not booked at 0.79 s";
  EXPECT_FALSE(engine().is_pause_between_words());
  step(0.01f, 0.01f);
  EXPECT_EQ(engine().get_score(), 1) << "booked at 0.8 s";
  EXPECT_TRUE(engine().is_pause_between_words());
  EXPECT_EQ(engine().get_crystalls_number(), crystals + 3);  // three associations left closed
  // Waits well past the delay to show that the score, the sound and the callback do not come a
  // second time.
  step(3);
  EXPECT_EQ(engine().get_score(), 1);
  EXPECT_EQ(count_effect("sound/word_guessed.mp3"), 1);
  EXPECT_EQ(words_complete, 1);
}

TEST_F(WordStripTest, ACorrectWordIsBookedExactlyOnce) {
  struct Case {
    const char* what;
    // Called 0.4 s after the last letter, halfway through the 0.8 s delay, while the booking is
    // still pending.
    std::function<void()> during_wave;
  };
  const Case cases[] = {
      {"last letter tapped twice", [this] { EXPECT_FALSE(tap_letter(word().back())); }},
      {"verdict asked again", [this] { strip->do_check_for_guessed_letter(); }},
      {"strip rebuilt", [this] { show_word(); }},
      {"strip rebuilt twice", [this] { show_word(); show_word(); }},
  };
  // Five words for four cases, since each case ends by moving on to another word, the last one
  // included.
  ship_words({{"CAT", kFour}, {"DOG", kFour}, {"EMU", kFour}, {"OWL", kFour}, {"YAK", kFour}});
  start();
  int score = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tap_word(word());
    step(0.4f);
    c.during_wave();
    step(2);
    // The score must rise by exactly one in each case: 0 would mean that the disturbance lost the
    // booking, 2 that it was made twice.
    EXPECT_EQ(engine().get_score(), ++score);
    EXPECT_EQ(store().getPassedWordsState(), score);
    engine().set_new_current_word();
    show_word();
  }
}

TEST_F(WordStripTest, TheTutorialsStripColoursACorrectWordButNeverBooksIt) {
  ship_words({{"CAT", kFour}});
  start();
  node_area area(scene, 0.5f, 0.6f, 1, 0.08f);
  auto* tutorial = SelectedLetters::create_sletters(area, {}, [this] { ++words_complete; }, {});
  ASSERT_TRUE(tutorial);
  add_node(scene, tutorial, ss_fit, area, true);
  tutorial->set_new_word(U"CAT", "");
  // The -1 values stand where a pad position would, as these letters come from no key.
  for (char32_t letter : std::u32string(U"CAT")) tutorial->open_letter(-1, -1, std::u32string(1, letter));
  EXPECT_EQ(words_complete, 1);
  step(2);
  EXPECT_EQ(tutorial->get_slots()[2].filled_circle->getColor(), kGreen);
  // Removed before the score is read, because a strip that leaves the scene can book a pending
  // word; the check therefore covers that path as well as the delay.
  tutorial->removeFromParent();
  EXPECT_EQ(engine().get_score(), 0);
}

TEST_F(WordStripTest, LeavingTheSceneBooksAWordNotYetBooked) {
  ship_words({{"CAT", kFour}, {"DOG", kFour}});
  start();
  tap_word(U"CAT");
  step(0.3f);
  platform::Director::getInstance()->replaceScene(platform::Scene::create());
  // Only 0.4 s have passed since the last letter, so the booking checked below comes from leaving
  // the scene and not from the 0.8 s delay.
  step(0.1f);
  EXPECT_EQ(engine().get_score(), 1);
  EXPECT_TRUE(engine().is_pause_between_words());
}

TEST_F(WordStripTest, APendingBookingIsDroppedWhenTheEngineHasMovedOn) {
  ship_words({{"CAT", kFour}, {"DOG", kFour}, {"EMU", kFour}});
  start();
  tap_word(U"CAT");
  engine().set_new_current_word();  // the word went away under the strip (a skip, say)
  show_word();
  step(2);
  // The delay has long run out. A booking now would have credited CAT while another word is in
  // play.
  EXPECT_EQ(engine().get_score(), 0);
  EXPECT_EQ(letters(), "???");
  EXPECT_EQ(strip->get_word(), word());
  EXPECT_NE(word(), U"CAT");
}

TEST_F(WordStripTest, AWrongWordTurnsRedAndStaysWithoutTheBonus) {
  ship_words({{"CAT", kFour}});
  start();
  tap_word(U"ACT");
  EXPECT_EQ(circle(0), kRed);
  EXPECT_EQ(circle(2), kRed);
  // Far beyond the 0.8 s after which the bonus would have erased the word.
  step(5);
  EXPECT_EQ(letters(), "ACT");
  EXPECT_EQ(engine().get_score(), 0);
  EXPECT_EQ(words_complete, 0);
}

TEST_F(WordStripTest, TheAutoDeleteBonusErasesAWrongWordAfterPointEightSeconds) {
  ship_words({{"CAT", kFour}});
  switch_on(pk_auto_delete);
  start();
  tap_word(U"ACT");
  step(0.79f, 0.79f);
  EXPECT_EQ(letters(), "ACT");
  step(0.01f, 0.01f);
  EXPECT_EQ(letters(), "???");
  // The erase must also give A, C and T back to the pad, so all 14 keys are free again.
  for (unsigned k = 0; k < 14; ++k) EXPECT_TRUE(AvailableLetters::is_available(pad->get_key(k))) << k;
  EXPECT_EQ(circle(0), kWhite);
}

TEST_F(WordStripTest, ACorrectionMadeBeforeTheEraseIsKept) {
  ship_words({{"CAT", kFour}});
  switch_on(pk_auto_delete);
  start();
  tap_word(U"ACT");
  step(0.3f);
  tap(slot(0).empty_circle);  // takes all three back
  tap_word(U"CAT");
  step(0.6f);  // past the first erase's time
  EXPECT_EQ(letters(), "CAT");
  // The clock stands at 0.9 s, past the first erase at 0.8 s. CAT was full at 0.3 s, so its
  // booking is due at 1.1 s, and this step reaches 1.2 s.
  step(0.3f);
  EXPECT_EQ(engine().get_score(), 1);
}

TEST_F(WordStripTest, ANewWordCancelsAPendingErase) {
  ship_words({{"CAT", kFour}, {"DOG", kFour}});
  switch_on(pk_auto_delete);
  start();
  tap_word(U"ACT");
  engine().set_new_current_word();
  show_word();
  // Two of three letters bring no verdict of their own, so an erase within the next second could
  // only be the one left over from ACT.
  tap_word(U"DO");
  step(1);
  EXPECT_EQ(letters(), "DO?");
}

TEST_F(WordStripTest, TappingTheThirdSlotTakesBackTheRest) {
  ship_words({{"PLANE", kFour}});
  start();
  tap_word(U"PLENA");
  std::vector<int> keys;
  // Notes the keys before the tap, while the slots still hold their letters. A key's number is row
  // × 7 + column, so row 1, column 2 is key 9.
  for (unsigned i = 0; i < 5; ++i) keys.push_back(slot(i).pad_row * 7 + slot(i).pad_col);
  clear_effects();
  tap(slot(2).empty_circle);
  EXPECT_EQ(letters(), "PL???");
  EXPECT_EQ(effects(), std::vector<std::string>{"sound/delete_letters.mp3"});
  for (unsigned i = 0; i < 5; ++i) {
    // Slots 0 and 1 keep their letters, so their keys stay used; the keys of slots 2 to 4 are free
    // again.
    EXPECT_EQ(AvailableLetters::is_available(pad->get_key(unsigned(keys[i]))), i >= 2) << i;
    // PLENA was full and wrong, hence red. Taking letters back must also whiten slots 0 and 1,
    // which keep theirs.
    EXPECT_EQ(circle(i), kWhite) << i;
  }
  EXPECT_TRUE(strip->were_letters_taken_back());
  tap(slot(3).empty_circle);  // empty: nothing happens
  EXPECT_EQ(letters(), "PL???");
  tap_word(U"ANE");
  step(1);
  EXPECT_EQ(engine().get_score(), 1);
}

TEST_F(WordStripTest, AStripWithoutInputAllowedIgnoresTapsOnSlots) {
  ship_words({{"PLANE", kFour}});
  start();
  tap_word(U"PL");
  // Switched off only after PL is in place, so that the tap has letters it could take back.
  input_allowed = false;
  tap(slot(0).empty_circle);
  EXPECT_EQ(letters(), "PL???");
}

TEST_F(WordStripTest, StoredBoughtLettersAreHeldAgainAndConsumeRealKeys) {
  ship_words({{"PLANE", kFour}});
  start();
  // Each 1 marks a bought letter at that position: 01001 over PLANE holds L and E.
  store().updateLettersMapState("01001");
  rebuild();
  EXPECT_EQ(letters(), "?L??E");
  EXPECT_TRUE(slot(1).held);
  EXPECT_TRUE(slot(4).held);
  EXPECT_TRUE(slot(1).hold_bar->isVisible());
  for (unsigned i : {1u, 4u}) {
    // A held slot must name the key it used up; a negative row would make the index on the next
    // line meaningless.
    ASSERT_GE(slot(i).pad_row, 0);
    const auto& key = pad->get_key(unsigned(slot(i).pad_row * 7 + slot(i).pad_col));
    EXPECT_FALSE(key.fake);
    EXPECT_FALSE(AvailableLetters::is_available(key));
    EXPECT_EQ(key.label->getColor(), Color3B(111, 95, 63));  // the default design's consumed colour
  }
  // A held slot never reacts outside open-letter mode; taking back skips it.
  tap_word(U"PA");
  tap(slot(1).empty_circle);
  // PA went into the free slots 0 and 2, around the held L, and the tap on slot 1 changed nothing.
  EXPECT_EQ(letters(), "PLA?E");
  tap(slot(0).empty_circle);
  EXPECT_EQ(letters(), "?L??E");
  tap_word(U"PAN");
  // PAN filled slots 0, 2 and 3, so the last letter to take back is N in slot 3, not the held E in
  // slot 4.
  EXPECT_TRUE(strip->take_back_last_letter());  // the keyboard's Backspace
  EXPECT_EQ(letters(), "PLA?E");
  EXPECT_TRUE(strip->take_back_last_letter());
  EXPECT_TRUE(strip->take_back_last_letter());
  EXPECT_EQ(letters(), "?L??E");
  // Only held letters are left, so there is nothing to take back and the call says so.
  EXPECT_FALSE(strip->take_back_last_letter());
  EXPECT_EQ(strip->getHoldLettersMap(), "01001");
  auto states = strip->get_slot_states();
  // One state for each letter of the word, not for each of the 14 slots.
  ASSERT_EQ(states.size(), 5u);
  EXPECT_EQ(states[1].letter, U"L");
  EXPECT_TRUE(states[1].held);
  EXPECT_EQ(states[2].letter, U"");
  EXPECT_FALSE(states[2].held);
}

TEST_F(WordStripTest, AWordOfBoughtLettersOnlyIsSolvedAtOnce) {
  ship_words({{"CAT", kFour}});
  start();
  store().updateLettersMapState("111");
  // No key is tapped: holding the three stored letters must itself lead to the verdict.
  rebuild();
  EXPECT_EQ(words_complete, 1);
  step(1);
  EXPECT_EQ(engine().get_score(), 1);
}

TEST_F(WordStripTest, BuyingALetterInOpenLetterModeHoldsItAndCanCompleteTheWord) {
  ship_words({{"CAT", kFour}});
  start();
  handle_bought_letters();
  // A letter costs 15, as the check below shows, so 40 crystals cover two at that price.
  engine().add_crystalls(40);
  int crystals = engine().get_crystalls_number();
  tap_word(U"CA");
  strip->switch_open_letter_mode_on();
  tap(slot(0).empty_circle);  // a filled slot: its pad letter goes back, the right one is held
  strip->switch_open_letter_mode_off();
  EXPECT_EQ(letters_chosen, 1);
  EXPECT_EQ(engine().get_crystalls_number(), crystals - 15);
  EXPECT_TRUE(slot(0).held);
  EXPECT_EQ(store().getLettersMapState(), "100");
  EXPECT_EQ(letters(), "CA?");
  strip->switch_open_letter_mode_on();
  tap(slot(0).empty_circle);  // held: no reaction
  EXPECT_EQ(letters_chosen, 1);
  // C and T are now held and A comes from the pad; the verdict counts both kinds alike.
  tap(slot(2).empty_circle);  // the last missing letter completes the word
  strip->switch_open_letter_mode_off();
  EXPECT_EQ(letters(), "CAT");
  EXPECT_EQ(words_complete, 1);
  step(1);
  EXPECT_EQ(engine().get_score(), 1);
}

TEST_F(WordStripTest, RepeatedLettersComeBackToTheKeysTheyCameFrom) {
  ship_words({{"APPLE", kFour}});
  start();
  // A filler that shows P as well.
  store().updateRandomLettersMapState(U"PQXZJKWVY");
  rebuild();
  std::vector<unsigned> p_keys = keys_showing(U'P');
  // Two keys belong to the two letters P of APPLE, the third is the filler stored above.
  ASSERT_EQ(p_keys.size(), 3u);
  // Tap the P keys from the last, so the filler may be among those placed.
  tap_word(U"A");
  tap(pad->get_key(p_keys[2]).button);
  tap(pad->get_key(p_keys[1]).button);
  // A is in slot 0, the P from p_keys[2] in slot 1 and the P from p_keys[1] in slot 2, so only
  // p_keys[1] may come free.
  tap(slot(2).empty_circle);  // takes back the second P only
  EXPECT_TRUE(AvailableLetters::is_available(pad->get_key(p_keys[1])));
  EXPECT_FALSE(AvailableLetters::is_available(pad->get_key(p_keys[2])));
  EXPECT_TRUE(AvailableLetters::is_available(pad->get_key(p_keys[0])));

  // A bought P takes a real key, never the filler.
  handle_bought_letters();
  engine().add_crystalls(40);
  tap(slot(1).empty_circle);  // all but A back
  strip->switch_open_letter_mode_on();
  tap(slot(2).empty_circle);
  strip->switch_open_letter_mode_off();
  const auto& consumed = pad->get_key(unsigned(slot(2).pad_row * 7 + slot(2).pad_col));
  EXPECT_EQ(consumed.letter, U"P");
  EXPECT_FALSE(consumed.fake);
  unsigned fillers = 0;
  // Adds the flag as 0 or 1: one filler among the three P keys, the same as before the purchase.
  for (unsigned k : p_keys) fillers += pad->get_key(k).fake;
  EXPECT_EQ(fillers, 1u);
}

TEST_F(WordStripTest, SlotsGrowAndStayCentredForShortWords) {
  ship_words({{"PLANE", kFour}, {"CONSTELLATIONS", kFour}});
  start();
  // Gives the left edge of the first slot and the right edge of the n-th, in the strip's own
  // coordinates.
  auto row = [this](unsigned n) {
    float left = slot(0).empty_circle->getBoundingBox().getMinX();
    float right = slot(n - 1).empty_circle->getBoundingBox().getMaxX();
    return std::make_pair(left, right);
  };
  float width = strip->getContentSize().width;
  auto [left5, right5] = row(5);
  // Centred means equal margins: the space before slot 0 matches the space after slot 4 to within
  // one unit.
  EXPECT_NEAR(left5, width - right5, 1.0f);
  // Kept now, because the same slot is resized when the longer word is shown.
  float five = slot(0).empty_circle->getBoundingBox().size.width;
  EXPECT_FALSE(slot(5).empty_circle->isVisible());
  EXPECT_LE(slot(0).empty_circle->getBoundingBox().size.height, strip->getContentSize().height + 0.5f);
  engine().set_new_current_word();
  show_word();
  auto [left14, right14] = row(14);
  EXPECT_NEAR(left14, width - right14, 1.0f);
  EXPECT_GT(five, slot(0).empty_circle->getBoundingBox().size.width * 1.2f);
  EXPECT_LE(right14, width);
}

TEST_F(WordStripTest, LongWordsKeepAGapBetweenSlotsAndAtTheEdges) {
  ship_words({{"PLANETS", kFour}, {"ASTRONOMER", kFour}, {"CONSTELLATION", kFour}});
  start();
  // The lengths are 7, 10 and 13 letters; the first word is already on the strip, so only later
  // rounds move on.
  for (int word = 0; word < 3; ++word) {
    if (word > 0) {
      engine().set_new_current_word();
      show_word();
    }
    unsigned n = unsigned(strip->get_word().size());
    SCOPED_TRACE(n);
    // get_sym_delta_width gives a share of the strip's width, so it is scaled up to a distance
    // here. Nine tenths of it is enough, which leaves room for rounding.
    float gap = 0.9f * strip->get_sym_delta_width(n) * strip->getContentSize().width;
    EXPECT_GE(slot(0).empty_circle->getBoundingBox().getMinX(), gap);
    EXPECT_LE(slot(n - 1).empty_circle->getBoundingBox().getMaxX(), strip->getContentSize().width - gap);
    // Stops one short of the last slot, since each round looks at a pair: 7 slots have 6 gaps.
    for (unsigned i = 0; i + 1 < n; ++i)
      EXPECT_GE(slot(i + 1).empty_circle->getBoundingBox().getMinX() - slot(i).empty_circle->getBoundingBox().getMaxX(),
                gap)
          << i;
  }
}

}  // namespace
