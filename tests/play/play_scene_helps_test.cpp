// The play screen's paid helps, the present, the extra-time offer and the
// dialogs' overlay, played by taps and stepped time.
#include <gtest/gtest.h>

#include "platform/base/utf8.h"
#include "play_scene_fixture.h"
#include "storage/db.h"

namespace {

const std::vector<PlayWord> kWords = {
    {"PLANET", {"ORBIT", "MARS", "SATURN", "GLOBE", "WORLD", "SPACE"}},
    {"COMET", {"TAIL", "ICE", "HALLEY", "SKY", "DUST", "STREAK"}},
    {"MOON", {"CRATER", "NIGHT", "TIDE", "LUNAR", "PHASE", "SATELLITE"}},
};

class PlayHelps : public PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    ship_words(kWords);
  }
  // The crystals go in after open(), because they are added to the game that open() starts. The
  // tests can therefore name the exact balance they begin with.
  void open_with_crystals(int crystals) {
    open();
    engine().add_crystalls(static_cast<unsigned>(crystals));
  }
  int crystals() { return engine().get_crystalls_number(); }
  // Reads the panel's label, not the engine, so a charge that never reaches the display fails a
  // test even when the engine's count is right.
  std::string shown_crystals() const { return head->get_crystals_label()->getString(); }
};

// Each help is opened twice: No must leave the 40 crystals alone, and Yes must act and charge. 40
// covers the dearest price, 30, so no case is refused for lack of crystals.
TEST_F(PlayHelps, EachPaidHelpAsksChargesAndActs) {
  struct Case {
    const char* button;
    const char* dialog;
    int price;
  } cases[] = {
      {"HintDesk/open_letter_button", "OpenLetterDialog", 15},
      {"HintDesk/remove_letters_button", "RemoveUnusedDialog", 30},
      {"HintDesk/skip_word_button", "SkipWordDialog", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    // Starts over for each help, so the crystals spent and the word changed in one case do not
    // carry into the next.
    fresh();
    open_with_crystals(40);
    // Kept before the help acts; the skip case compares the current word with it to see that the
    // word really changed.
    std::u32string first = word();
    tap_path(c.button);
    ASSERT_TRUE(shown(c.dialog));
    EXPECT_TRUE(shown("overlay"));
    tap_path(std::string(c.dialog) + "/no");
    EXPECT_FALSE(shown(c.dialog));
    EXPECT_FALSE(shown("overlay"));
    EXPECT_EQ(crystals(), 40) << "No charges nothing";
    tap_path(c.button);
    tap_path(std::string(c.dialog) + "/yes");
    EXPECT_FALSE(shown(c.dialog));
    if (std::string(c.dialog) == "OpenLetterDialog") {
      EXPECT_EQ(crystals(), 40) << "the letter is paid when its slot is chosen";
      ASSERT_TRUE(shown("letter_square"));
      EXPECT_TRUE(strip->is_open_letter_mode());
      // Yes only entered open-letter mode. This tap picks the slot and triggers the payment; index
      // 2 is the third slot, hence the third digit in "001000".
      tap(strip->get_slots()[2].empty_circle);
      step(0.1f);
      EXPECT_FALSE(shown("letter_square"));
      EXPECT_FALSE(shown("overlay"));
      EXPECT_TRUE(strip->get_slots()[2].held);
      EXPECT_EQ(store().getLettersMapState(), "001000");
    } else if (std::string(c.dialog) == "RemoveUnusedDialog") {
      // Comparing the two flags for equality checks both directions: fillers are gone from the
      // pad, and no letter that the word needs was removed with them.
      for (const AvailableLetters::KeyState& key : pad->get_key_states()) EXPECT_EQ(key.removed, key.fake);
      EXPECT_TRUE(store().getDelLettersState());
    } else {
      // The next word is not expected on the strip at once; 1.2 s lets the change finish before
      // the strip and the engine are compared.
      step(1.2f);
      EXPECT_NE(word(), first);
      EXPECT_EQ(strip->get_word(), word()) << "the strip shows the next word";
      EXPECT_EQ(engine().get_score(), 0) << "a skipped word scores nothing";
    }
    // Leaves 25 after the opened letter, 10 after the removal and 35 after the skip, checked in
    // the engine and on the label.
    EXPECT_EQ(crystals(), 40 - c.price);
    EXPECT_EQ(shown_crystals(), std::to_string(40 - c.price));
  }
}

// 4 is one below the cheapest price, the skip's 5, so one balance is enough to have the three
// buttons refuse.
TEST_F(PlayHelps, WithTooFewCrystalsTheHelpButtonsOpenNothing) {
  open_with_crystals(4);
  for (const char* button : {"HintDesk/open_letter_button", "HintDesk/remove_letters_button", "HintDesk/skip_word_button"}) {
    tap_path(button);
    EXPECT_FALSE(play->has_openned_dialogs()) << button;
  }
}

// The last letter comes from the help instead of the pad: for PLANET, PLANE is tapped and slot 5
// is bought. Completion must be noticed on that path too, booking the score within 0.9 s and
// reaching the pause screen after 4 s more.
TEST_F(PlayHelps, ABoughtLetterThatCompletesTheWordStartsTheGuessedAnimation) {
  open_with_crystals(20);
  std::u32string w = word();
  tap_word(w.substr(0, w.size() - 1));
  tap_path("HintDesk/open_letter_button");
  tap_path("OpenLetterDialog/yes");
  tap(strip->get_slots()[w.size() - 1].empty_circle);
  step(0.9f);
  EXPECT_EQ(engine().get_score(), 1);
  step(4);
  EXPECT_TRUE(shown("play_button"));
}

// Covers both states in which no word can be helped. The balance is the witness: 100 plus the 3
// earned for the guessed word gives 103, and it must still be 103 at the end.
TEST_F(PlayHelps, HelpsRefuseBetweenWordsAndAfterTheEnd) {
  open_with_crystals(100);
  finish_word_and_animation();
  ASSERT_TRUE(engine().is_pause_between_words());
  for (const char* button : {"HintDesk/open_letter_button", "HintDesk/remove_letters_button", "HintDesk/skip_word_button"}) {
    play->show_skip_word_dialog();  // a dialog opened before the pause answers no more
    tap_path("SkipWordDialog/yes");
    tap_path(button);
    EXPECT_FALSE(play->has_openned_dialogs()) << button;
  }
  EXPECT_EQ(crystals(), 103);

  tap_path("play_button");
  tap_path("HintDesk/skip_word_button");
  ASSERT_TRUE(shown("SkipWordDialog"));
  // A positive amount gives time back, so a negative one uses it up; 6000 s is the whole game. The
  // next step lets the engine see that the clock has run out.
  engine().add_seconds(-6000);
  step(0.2f);
  EXPECT_TRUE(engine().isGameFinished());
  EXPECT_FALSE(shown("SkipWordDialog")) << "the end closes what is open";
  // Calls the dialog directly, past the button's own check, so that a Yes after the end is also
  // shown to charge nothing.
  play->show_skip_word_dialog();
  tap_path("SkipWordDialog/yes");
  tap_path("HintDesk/open_letter_button");
  play->show_add_time_dialog();
  EXPECT_FALSE(shown("AddTimeDialog"));
  EXPECT_EQ(crystals(), 103);
}

// The present is given to a player who cannot go on: no crystals and the three associations open.
// The first half lets the dialog time out, the second closes it by hand.
TEST_F(PlayHelps, ThePresentShowsItsDialogForFourSecondsAndClosesOnlyItsOwn) {
  open();
  for (int slot : {1, 2, 3}) engine().openHint(slot);  // a poor player with every association open: stuck
  step(0.2f);
  ASSERT_TRUE(shown("AddCrystallsDialog"));
  EXPECT_EQ(crystals(), 50);
  // The dialog appeared somewhere within the 0.2 s step, so it is now at most 3.7 s old. After 0.6
  // s more it is at least 4.1 s old, past its four seconds.
  step(3.5f);
  EXPECT_TRUE(shown("AddCrystallsDialog"));
  step(0.6f);
  EXPECT_FALSE(shown("AddCrystallsDialog"));
  EXPECT_FALSE(shown("overlay"));

  // Closed by hand, its timer does not close the next dialog.
  fresh();
  ship_words(kWords);
  open();
  for (int slot : {1, 2, 3}) engine().openHint(slot);
  step(0.2f);
  tap_path("AddCrystallsDialog/close_button");
  EXPECT_FALSE(shown("AddCrystallsDialog"));
  tap_path("HintDesk/skip_word_button");
  ASSERT_TRUE(shown("SkipWordDialog"));
  // Runs well past the moment when the present's four seconds would have ended, so a timer left
  // over from it would close the skip dialog here.
  step(5);
  EXPECT_TRUE(shown("SkipWordDialog"));
}

// The strip's z order decides whether its slots can be tapped while a dialog's overlay is up. It
// must rise above the overlay to choose a slot and drop back however the mode ends, or slots would
// stay tappable under later dialogs.
TEST_F(PlayHelps, TheStripIsAboveTheOverlayOnlyInOpenLetterMode) {
  open_with_crystals(40);
  tap_path("HintDesk/skip_word_button");
  ASSERT_TRUE(shown("SkipWordDialog"));
  tap(strip->get_slots()[0].empty_circle);  // under the overlay: swallowed
  tap_letter(word()[0]);
  EXPECT_EQ(strip_text(), "??????");
  EXPECT_LT(strip->getLocalZOrder(), PlayScene::kOverlayZ);
  play->close_all_dialogs();

  tap_path("HintDesk/open_letter_button");
  tap_path("OpenLetterDialog/yes");
  EXPECT_GT(strip->getLocalZOrder(), PlayScene::kOverlayZ);
  play->close_all_dialogs();
  EXPECT_FALSE(strip->is_open_letter_mode()) << "closing all dialogs ends open-letter mode";
  EXPECT_LT(strip->getLocalZOrder(), PlayScene::kOverlayZ);
  EXPECT_FALSE(shown("overlay"));
  tap_letter(word()[0]);
  EXPECT_EQ(strip_text().substr(0, 1), platform::encodeUtf8(word().substr(0, 1))) << "the hidden overlay lets taps pass";
  // The mode was ended before a slot was chosen, and the letter is paid only at that choice, so
  // nothing was charged.
  EXPECT_EQ(crystals(), 40);
}

// Game n starts with n - 1 descriptions already counted. In game 4 the count is 3 and the
// description stays away, while the button and its sound still appear.
TEST_F(PlayHelps, TheExtraTimeOfferAndItsDescriptionInTheFirstThreeGames) {
  for (int game = 1; game <= 4; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    fresh();
    ship_words(kWords);
    open_with_crystals(0);
    for (int shown_before = 1; shown_before < game; ++shown_before) engine().increase_show_add_time_description_coount();
    // The clock reads about 5698 s, then 5698.5 after the first step and 5699.5 after the second,
    // so the two steps lie on either side of the 5699 s threshold.
    engine().add_seconds(-5698);
    step(0.5f);
    EXPECT_FALSE(head->is_add_time_visible()) << "not before 5699 s";
    clear_effects();
    step(1.0f);
    EXPECT_TRUE(head->is_add_time_visible());
    EXPECT_EQ(count_effect("sound/add_time__btn_appearance.mp3"), 1);
    EXPECT_EQ(shown("AddTimeDescriptionDialog"), game <= 3);
    step(4.1f);
    EXPECT_FALSE(shown("AddTimeDescriptionDialog"));
  }
}

// Uses two prices: 40 crystals for one minute (row 0) and 80 for two (row 1). The balance runs
// from 90 to 70 by the outside deduction, then to 30 by the one purchase that succeeds.
TEST_F(PlayHelps, BuyingExtraTimeChargesAtTheTapAndOnlyOnce) {
  open_with_crystals(90);
  engine().add_seconds(-5700);
  step(0.2f);
  // At 5700 s the offer brings its description dialog too, whose overlay would swallow the tap on
  // the button.
  play->close_all_dialogs();
  tap_path("PlayHead/add_time_button");
  ASSERT_TRUE(shown("AddTimeDialog"));
  EXPECT_FALSE(shown("AddTimeDialog/row_1_cover")) << "80 crystals pay 2 minutes";
  EXPECT_TRUE(shown("AddTimeDialog/row_2_cover"));
  // The crystals drop while the dialog is open: the row still looks open.
  engine().substruct_crystalls_number(20);
  tap_path("AddTimeDialog/row_1");
  EXPECT_FALSE(shown("AddTimeDialog"));
  EXPECT_EQ(crystals(), 70) << "no time without paying";
  EXPECT_TRUE(events("extra_time").empty());

  float before = engine().get_elapsed_time();
  tap_path("PlayHead/add_time_button");
  tap_path("AddTimeDialog/row_0");
  EXPECT_EQ(crystals(), 30);
  // Bought time is taken off the elapsed time. The half second of tolerance covers the time the
  // game runs while the taps are stepped.
  EXPECT_NEAR(engine().get_elapsed_time(), before - 60, 0.5f);
  EXPECT_FALSE(head->is_add_time_visible());
  ASSERT_EQ(events("extra_time").size(), 1u);
  EXPECT_NE(events("extra_time")[0].find("time=60"), std::string::npos);
  tap_path("PlayHead/add_time_button");
  EXPECT_FALSE(shown("AddTimeDialog")) << "once per game";
}

// 79 and 80 lie on either side of the two-minute price, so an exact balance must be enough. The
// dialog is shown again after the crystal is added, since the covers are looked at on a new
// showing.
TEST_F(PlayHelps, TheAddTimeCoversFollowTheCrystals) {
  open_with_crystals(79);
  play->show_add_time_dialog();
  EXPECT_FALSE(shown("AddTimeDialog/row_0_cover"));
  for (const char* cover : {"AddTimeDialog/row_1_cover", "AddTimeDialog/row_2_cover", "AddTimeDialog/row_3_cover"})
    EXPECT_TRUE(shown(cover)) << cover;
  tap_path("AddTimeDialog/row_3");  // covered: closes without buying
  EXPECT_FALSE(shown("AddTimeDialog"));
  EXPECT_EQ(crystals(), 79);
  engine().add_crystalls(1);
  play->show_add_time_dialog();
  EXPECT_FALSE(shown("AddTimeDialog/row_1_cover"));
}

TEST_F(PlayHelps, TheBackKeyClosesWhatIsOpenBeforeItLeaves) {
  open_with_crystals(40);
  tap_path("HintDesk/skip_word_button");
  press_key(platform::kKeyBack);
  EXPECT_FALSE(play->has_openned_dialogs());
  // The menu's count is 1 while the player has not left the screen; only the second back key
  // raises it to 2.
  EXPECT_EQ(visits(GE_MAIN_MENU_SCENE), 1);
  press_key(platform::kKeyBack);
  EXPECT_EQ(visits(GE_MAIN_MENU_SCENE), 2);
}

}  // namespace
