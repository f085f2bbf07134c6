// The play modes, the progress displays, the video offer, the rating mode,
// screen sleep and the end of the game, played by taps and stepped time.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/presents_kind.h"
#include "platform/base/utf8.h"
#include "play_scene_fixture.h"
#include "services/achievements.h"
#include "base/registry.h"
#include "storage/db.h"

namespace {

// The tests count on PLANET coming first: the rating report expects its first association, ORBIT,
// and the video test expects six empty slots.
const std::vector<PlayWord> kWords = {
    {"PLANET", {"ORBIT", "MARS", "SATURN", "GLOBE", "WORLD", "SPACE"}},
    {"COMET", {"TAIL", "ICE", "HALLEY", "SKY", "DUST", "STREAK"}},
    {"MOON", {"CRATER", "NIGHT", "TIDE", "LUNAR", "PHASE", "SATELLITE"}},
    {"STAR", {"TWINKLE", "SUN", "NIGHT", "SHINE", "GALAXY", "NOVA"}},
};

class PlayModes : public PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    ship_words(kWords);
  }
  // Reads the engine's stored status instead of the desk's nodes, so it tells whether association
  // 1, 2 or 3 is open whatever the screen is drawing at the moment.
  bool open_row(unsigned slot) { return GameEngine::is_hint_shown(engine().get_hints_status(), slot); }
  // A key of the lower pad row that the word does not need, or -1.
  int lower_row_filler() const {
    // Keys are numbered along the rows, so the second row starts at kColumns. A filler is wanted
    // because it cannot help to complete the word.
    for (unsigned k = AvailableLetters::kColumns; k < 2 * AvailableLetters::kColumns; ++k)
      if (pad->get_key_states()[k].fake) return int(k);
    return -1;
  }
  // The count is written to the store, and the engine has to load again to take it over. With 3
  // presents given none is left, which is one of the conditions for a video offer.
  void no_presents_left() {
    store().updateCrystallsPresentedNum(3);
    engine().load();
  }
  // Sets everything up for a video offer; each test takes one condition away.
  void offer_ready() {
    kit.ad_available = true;
    set_online(true);
  }
};

// Closed associations are opened in order and open ones are passed over: with 2 open, 1 comes at
// 15 s and 3 at 30 s. The steps stop at 14.9 s, 15.1 s and 30.1 s.
TEST_F(PlayModes, BlitzOpensTheClosedAssociationsEveryFifteenSeconds) {
  switch_on(pk_blitz);
  open();
  engine().add_crystalls(20);  // too rich for a present
  engine().openHint(2);
  // The countdowns set on entry assumed three closed associations. Starting again makes them
  // follow the present state and count from zero.
  play->start_blitz_mode();  // as on entry with association 2 open
  step(14.9f);
  EXPECT_FALSE(open_row(1));
  step(0.2f);
  EXPECT_TRUE(open_row(1));
  EXPECT_FALSE(open_row(3));
  step(15);
  EXPECT_TRUE(open_row(3)) << "at 30 s";
  EXPECT_EQ(engine().get_crystalls_number(), 20) << "free reveals";
}

// The steps add up to 10.05, 20.05 and 30.05 s for the associations, then 40.85 s with the word
// still there and 41.15 s with it replaced. A replacement neither scores nor costs the 5 crystals
// of a bought skip.
TEST_F(PlayModes, SuperBlitzOpensAtTenTwentyThirtyAndReplacesTheWordAtFortyOne) {
  switch_on(pk_super_blitz);
  open();
  engine().add_crystalls(20);
  std::u32string first = word();
  step(10.05f);
  EXPECT_TRUE(open_row(1));
  step(10);
  EXPECT_TRUE(open_row(2));
  step(10);
  EXPECT_TRUE(open_row(3));
  step(10.8f);
  EXPECT_EQ(word(), first);
  step(0.3f);
  EXPECT_NE(word(), first) << "replaced at 41 s";
  EXPECT_EQ(engine().get_score(), 0);
  EXPECT_EQ(engine().get_crystalls_number(), 20) << "without charge";

  // With every association open the word goes after 10 + 1 s.
  std::u32string second = word();
  // With nothing left to open, only the last wait remains: the word is still there at 10.9 s and
  // gone at 11.1 s.
  for (int slot : {1, 2, 3}) engine().openHint(slot);
  play->start_blitz_mode();
  step(10.9f);
  EXPECT_EQ(word(), second);
  step(0.2f);
  EXPECT_NE(word(), second);
}

// Both halves tap at 10 s and look again 5.1 s later. A lower-row tap leaves the countdown alone,
// so it passes 15 s; an upper-row tap starts it anew, so it stands near 5 s and needs 10 more.
TEST_F(PlayModes, TheUpperRowRestartsTheCountdownAndTheLowerDoesNot) {
  switch_on(pk_blitz);
  open();
  step(10);
  int filler = lower_row_filler();
  ASSERT_GE(filler, 0);
  tap(pad->get_key(unsigned(filler)).button);
  step(5.1f);
  EXPECT_TRUE(open_row(1)) << "a lower-row tap restarts nothing";
  strip->close_letter_and_following(0);

  fresh();
  switch_on(pk_blitz);
  ship_words(kWords);
  open();
  step(10);
  tap(pad->get_key(0).button);  // upper row
  step(5.1f);
  EXPECT_FALSE(open_row(1));
  step(10);
  EXPECT_TRUE(open_row(1));
}

// A timer that outlived its word would open an association of the next one or replace it too
// early. The timers must therefore go when the word is complete, not when the next word appears.
TEST_F(PlayModes, TheBlitzTimersBelongToTheirWord) {
  switch_on(pk_super_blitz);
  open();
  step(5);
  spell_word();  // complete: the timers go at once
  // Checked before time is stepped: the completion itself has to unschedule these.
  EXPECT_FALSE(desk->isScheduled("open_hint2"));
  EXPECT_FALSE(desk->isScheduled("show_next_word"));
  step(5.5f);
  EXPECT_FALSE(open_row(1)) << "the old word's 10 s timer never acts on the next word";
  // Super-blitz goes straight on after the animation (3.5 s), with fresh timers.
  EXPECT_FALSE(engine().is_pause_between_words());
  EXPECT_FALSE(shown("play_button"));
  std::u32string next = word();
  // Of the 5.5 s just stepped, 3.5 went to the animation, so the new word is about 2 s old. Now it
  // reaches 9.9 s, and with the next 0.3 s it passes its own 10 s mark.
  step(7.9f);
  EXPECT_FALSE(open_row(1));
  step(0.3f);
  EXPECT_TRUE(open_row(1));
  EXPECT_EQ(word(), next);
}

// The skip comes at 14 s, one second before the old timer was due. Two seconds later that moment
// has passed without an opening, and the new word gets its full 15 s first.
TEST_F(PlayModes, ASkipStartsTheCountdownsAfresh) {
  switch_on(pk_blitz);
  open();
  engine().add_crystalls(10);
  step(14);
  tap_path("HintDesk/skip_word_button");
  tap_path("SkipWordDialog/yes");
  step(2);
  EXPECT_FALSE(open_row(1)) << "the old word's timer did not act on the next";
  step(14.3f);
  EXPECT_TRUE(open_row(1));
}

// The dialog opens at about 10.5 s, before the 11 s at which the word would go, and 3 s more pass
// under it. The replacement is held back, not dropped: it follows within 0.2 s of the No.
TEST_F(PlayModes, SuperBlitzWaitsForAnOpenDialogBeforeTheNextWord) {
  switch_on(pk_super_blitz);
  open();
  engine().add_crystalls(20);
  for (int slot : {1, 2, 3}) engine().openHint(slot);
  play->start_blitz_mode();
  std::u32string first = word();
  step(10.5f);
  tap_path("HintDesk/skip_word_button");
  ASSERT_TRUE(shown("SkipWordDialog"));
  step(3);
  EXPECT_EQ(word(), first);
  tap_path("SkipWordDialog/no");
  step(0.2f);
  EXPECT_NE(word(), first);
  // The No and the automatic replacement both leave the balance alone.
  EXPECT_EQ(engine().get_crystalls_number(), 20);
}

// The guess is booked a little after the last letter, not with it, so the score is 0 at once and 1
// by 0.85 s. The following 4 s bring the next word with no Continue button between.
TEST_F(PlayModes, NonStopSkipsThePauseScreen) {
  switch_on(pk_no_pause);
  open();
  std::u32string first = word();
  spell_word();
  EXPECT_EQ(engine().get_score(), 0);
  step(0.85f);
  EXPECT_EQ(engine().get_score(), 1);
  step(4);
  EXPECT_NE(word(), first);
  EXPECT_FALSE(shown("play_button"));
  EXPECT_TRUE(play->is_word_in_play());
}

// The engine gets its 3 crystals in one go, while the label counts them as they arrive. From the
// last letter the label reads 0 at 1.25 s, 1 at 1.95 s, 2 at 2.65 s and 3 at 3.35 s.
TEST_F(PlayModes, ThreeClosedAssociationsAreCountedOneEveryPointSevenSeconds) {
  open();
  spell_word();
  step(0.8f);  // booked: the engine holds 3 already
  EXPECT_EQ(engine().get_crystalls_number(), 3);
  auto label = [this] { return head->get_crystals_label()->getString(); };
  step(0.45f);  // 0.8 + 0.4: the first flight
  EXPECT_EQ(label(), "0");
  step(0.7f);
  EXPECT_EQ(label(), "1");
  step(0.7f);
  EXPECT_EQ(label(), "2");
  step(0.7f);
  EXPECT_EQ(label(), "3");
}

// Completes a word with too little time left for its booking: 0.6 s played plus 5999 leaves 0.4 s
// of 6000, and the end comes first.
TEST_F(PlayModes, TheGameEndingDuringTheAnimationReachesTheFinalSceneTwoSecondsLaterOnce) {
  open();
  step(0.6f);
  engine().add_seconds(-5999);  // 0.4 s left
  spell_word();
  // Steps in small frames and stops at the first one that finds the game finished, so that the two
  // seconds to the final scene are measured from the end itself, to within a frame.
  for (int frame = 0; frame < 10 && !engine().isGameFinished(); ++frame) step(0.1f);
  ASSERT_TRUE(engine().isGameFinished()) << "the clock runs out under the green wave";
  step(1.9f);
  EXPECT_EQ(visits(GE_FINAL_SCENE), 0);
  step(0.2f);
  EXPECT_EQ(visits(GE_FINAL_SCENE), 1);
  step(5);
  EXPECT_EQ(visits(GE_FINAL_SCENE), 1);
  EXPECT_EQ(engine().get_score(), 0) << "no booking after the end";
}

// Coming back between words must not start the next word by itself. The strip keeps the guessed
// word, the pad and the helps are hidden, and time costs nothing until Enter continues.
TEST_F(PlayModes, EnteringBetweenWordsShowsThePauseScreenWithAStandingClock) {
  open();
  std::u32string first = word();
  finish_word_and_animation();
  reopen();
  EXPECT_TRUE(shown("play_button"));
  EXPECT_FALSE(shown("AvailableLetters"));
  EXPECT_FALSE(shown("HintDesk"));
  EXPECT_EQ(platform::encodeUtf8(strip->get_word()), platform::encodeUtf8(first));
  float clock = engine().get_elapsed_time();
  step(10);
  EXPECT_EQ(engine().get_elapsed_time(), clock);
  press_key(platform::kKeyEnter);
  EXPECT_NE(word(), first);
}

// Leaving stores the game and coming back rebuilds the screen from it. The bought letter must
// still be held in its slot and the pad must get the same fillers, or a player could tell them
// apart by leaving and returning.
TEST_F(PlayModes, ComingBackShowsTheSameWordWithItsBoughtAndFillerLetters) {
  open();
  engine().add_crystalls(40);
  tap_path("HintDesk/open_letter_button");
  tap_path("OpenLetterDialog/yes");
  tap(strip->get_slots()[1].empty_circle);
  step(0.1f);
  // Copied after the purchase and before leaving, because reopen() makes the pad show its keys
  // again.
  std::vector<AvailableLetters::KeyState> keys = pad->get_key_states();
  step(3);
  float clock = engine().get_elapsed_time();
  press_key(platform::kKeyBack);  // leaves: the clock is stored
  EXPECT_NEAR(store().getTimeState(), clock, 1);
  reopen();
  EXPECT_TRUE(strip->get_slots()[1].held);
  std::vector<AvailableLetters::KeyState> again = pad->get_key_states();
  ASSERT_EQ(again.size(), keys.size());
  // The same letters, shuffled again.
  auto letters = [](const std::vector<AvailableLetters::KeyState>& pad_keys) {
    // The pad is shuffled on each visit, so the letters are sorted before comparing; equal lists
    // then mean the same letters with the same repeats.
    std::vector<std::u32string> all;
    for (const auto& key : pad_keys) all.push_back(key.letter);
    std::sort(all.begin(), all.end());
    return all;
  };
  EXPECT_EQ(letters(again), letters(keys));
}

// The first row shows that the setup does lead to an offer; each other row removes a single
// condition, so a refusal can only come from that one.
TEST_F(PlayModes, EachVideoOfferConditionBlocksItOnItsOwn) {
  struct Case {
    const char* name;
    std::function<void()> take_away;
    bool offered;
  } cases[] = {
      {"all hold", [] {}, true},
      {"30 crystals", [this] { engine().add_crystalls(30); }, false},
      {"a present still possible", [] {}, false},
      {"offline", [this] { set_online(false); }, false},
      {"video not ready", [this] { kit.ad_available = false; }, false},
      {"ten offers made", [this] { store().updateAskForWatchingNumber(10); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ship_words(kWords);
    open();
    offer_ready();
    if (std::string(c.name) != "a present still possible") no_presents_left();
    // Runs after the screen is open and the offer prepared; run earlier, its change would be
    // undone by that setup.
    c.take_away();
    // Empties the kit's record, so that a preload found afterwards was asked for during the 31 s
    // wait and not on entry.
    kit.clear();
    step(31);
    EXPECT_EQ(shown("video_offer"), c.offered);
    if (std::string(c.name) == "video not ready") {
      EXPECT_FALSE(kit.callsStartingWith("ads.cache").empty()) << "a preload is asked instead";
    }
  }
}

// The refusal is kept in the stored number of offers: 1 once the offer is shown, 11 after the No.
// That is beyond the ten at which offers stop, so no separate flag is needed.
TEST_F(PlayModes, AfterOneNoTheVideoIsNeverOfferedAgain) {
  open();
  no_presents_left();
  offer_ready();
  step(31);
  ASSERT_TRUE(shown("video_offer"));
  EXPECT_EQ(store().getAskForWatchingNumber(), 1);
  answer(false);
  EXPECT_EQ(store().getAskForWatchingNumber(), 11);
  step(100);
  EXPECT_FALSE(shown("video_offer"));
}

// The video starts 14 s into the 15 s blitz countdown, so a minute under it would open the
// association if the timer ran on. The clock, the coins, typing and the back key are checked in
// the same way.
TEST_F(PlayModes, TheVideoStopsTheGameAndEveryTimerUntilItIsGone) {
  switch_on(pk_blitz);
  open();
  no_presents_left();
  offer_ready();
  step(14);
  unsigned coins = engine().get_geton_amnt();
  // An open dialog would cover the video button, so whatever may be showing is closed first.
  play->close_all_dialogs();
  tap_path("HintDesk/video_button");
  ASSERT_TRUE(shown("video_offer"));
  answer(true);
  step(0.1f);
  ASSERT_TRUE(play->is_video_playing());
  EXPECT_EQ(events("use_reward").size(), 1u);
  EXPECT_FALSE(kit.callsStartingWith("ads.show").empty());
  float clock = engine().get_elapsed_time();
  step(60);
  EXPECT_EQ(engine().get_elapsed_time(), clock);
  EXPECT_FALSE(open_row(1)) << "the blitz timer stands still";
  EXPECT_EQ(engine().get_geton_amnt(), coins) << "no mining";
  type("p");
  EXPECT_EQ(strip_text(), "??????") << "no typing under the video";
  press_key(platform::kKeyBack);
  press_key(platform::kKeyBackspace);
  EXPECT_EQ(visits(GE_MAIN_MENU_SCENE), 1) << "the back key does not leave under the video";
  ASSERT_NE(kit.ads_listener, nullptr);
  // The test plays the ad plug-in's part: the reward is reported first and then the dismissal,
  // after which the screen must no longer count as playing a video.
  kit.ads_listener->onReward("rewarded_ads_AdMob", "crystals", 15);
  kit.ads_listener->onAdDidDismiss("rewarded_ads_AdMob");
  EXPECT_FALSE(play->is_video_playing());
  // The countdown had about one second left when it stopped, so 1.1 s finish it. Had it started
  // afresh, the association would still be closed.
  step(1.1f);
  EXPECT_TRUE(open_row(1)) << "the countdown goes on where it stood";
  EXPECT_GT(engine().get_elapsed_time(), clock);
}

// No dismissal is sent here. The failure callback alone has to end the video state, or the clock
// would stand still for good.
TEST_F(PlayModes, AVideoThatFailsToShowResumesThePlay) {
  open();
  no_presents_left();
  offer_ready();
  tap_path("HintDesk/video_button");
  answer(true);
  step(0.1f);
  ASSERT_TRUE(play->is_video_playing());
  kit.ads_listener->onAdFailedToReceive("rewarded_ads_AdMob", "not ready");
  EXPECT_FALSE(play->is_video_playing());
  float clock = engine().get_elapsed_time();
  step(1);
  EXPECT_GT(engine().get_elapsed_time(), clock);
}

// An offer that falls due under a dialog is kept waiting, not skipped. In both halves it appears
// within 0.2 s of the closing, without a new wait.
TEST_F(PlayModes, OffersWaitWhileADialogIsOpen) {
  open();
  no_presents_left();
  offer_ready();
  tap_path("PlayHead/crystal_icon");  // the crystals' info dialog
  ASSERT_NE(play->get_dialog(), nullptr);
  step(40);
  EXPECT_FALSE(shown("video_offer"));
  play->close_all_dialogs();
  step(0.2f);
  EXPECT_TRUE(shown("video_offer")) << "offered once the dialog is gone";

  play->close_all_dialogs();
  // Elapsed time passes the 5699 s at which extra time is offered. The skip dialog is opened
  // before the next step, so the offer comes due with a dialog in its way.
  engine().add_seconds(-5700);
  play->show_skip_word_dialog();
  step(1);
  EXPECT_FALSE(head->is_add_time_visible());
  EXPECT_FALSE(shown("AddTimeDescriptionDialog"));
  play->close_all_dialogs();
  step(0.2f);
  EXPECT_TRUE(head->is_add_time_visible());
  EXPECT_TRUE(shown("AddTimeDescriptionDialog"));
}

// Blitz is switched on because its icon is one of the three tapped. The stars are the screen's own
// count: a 21st call must leave the index at kStars and not reach past the last star.
TEST_F(PlayModes, ThePanelsInfoDialogsAndTheTwentyStarsOfAVisit) {
  switch_on(pk_blitz);
  open();
  for (const char* icon : {"PlayHead/crystal_icon", "PlayHead/cryptocoin_icon", "PlayHead/blitz_icon"}) {
    tap_path(icon);
    EXPECT_NE(play->get_dialog(), nullptr) << icon;
    play->close_all_dialogs();
  }
  for (int word_guessed = 0; word_guessed < 21; ++word_guessed) play->showNextStar();
  EXPECT_EQ(play->get_next_star(), PlayScene::kStars) << "the 21st word adds no star";
  for (unsigned i = 0; i < PlayScene::kStars; ++i) EXPECT_TRUE(play->get_star(i)->isVisible()) << i;
}

// Goes through the rating mode twice: first left by the back key without sending, then sent.
// Exactly one report may result, and both ways out lead back to the pause screen.
TEST_F(PlayModes, TheRatingModeReportsTheMarkedAssociations) {
  open();
  finish_word_and_animation();
  std::string reported = platform::encodeUtf8(word());
  tap_path("alien_button");
  EXPECT_TRUE(shown("send_button"));
  EXPECT_TRUE(shown("RateHintDescrDialog"));
  EXPECT_FALSE(shown("Ufo")) << "hidden with the planets";
  // The associations are given 1.1 s after the mode opens before one is tapped; the same wait
  // follows the second opening.
  step(1.1f);
  tap(desk->get_row(0).open_plate);
  step(0.1f);
  press_key(platform::kKeyBack);  // closes the rating mode, does not leave
  EXPECT_FALSE(shown("send_button"));
  EXPECT_EQ(visits(GE_MAIN_MENU_SCENE), 1);
  tap_path("alien_button");
  step(1.1f);
  // Marks only if nothing is marked yet, so the report holds the first association whether or not
  // its mark outlived the closing.
  if (desk->get_bad_hints().empty()) tap(desk->get_row(0).open_plate);
  step(0.1f);
  tap_path("send_button");
  ASSERT_EQ(events("bad_hint").size(), 1u);
  // The report is the language, the word, then number=association pairs; row 0 of the desk is
  // reported as number 1.
  EXPECT_NE(events("bad_hint")[0].find("en_word=" + reported + ":1=ORBIT"), std::string::npos) << events("bad_hint")[0];
  EXPECT_FALSE(shown("send_button"));
  EXPECT_TRUE(shown("play_button"));
  EXPECT_TRUE(get_services_manager()->is_achievement_unlocked(ach_volunteer));
  step(2.5f);
  EXPECT_TRUE(shown("TextMessageDesk"));
  EXPECT_EQ(static_cast<platform::Label*>(find("TextMessageDesk/text"))->getString(), "Thank you!");
  step(2.5f);
  EXPECT_FALSE(shown("TextMessageDesk"));
}

// Of 6000 s, 600 give 0.1 and 5400 give 0.9. At both the saucer is between two planets, first
// those of index 0 and then those of index 4, where the next one is the Earth.
TEST_F(PlayModes, TheSaucerAndThePlanetsFollowTheClock) {
  open();
  engine().add_seconds(-600);  // 10 minutes: c = 0.1
  // Places the planets for the new time at once, without stepping the clock away from its round
  // value.
  play->show_planets();
  float width = play->getContentSize().width;
  EXPECT_NEAR(play->get_saucer()->getPositionX(), width / 2, 1);
  EXPECT_TRUE(play->get_current_planet(0)->isVisible());
  EXPECT_TRUE(play->get_next_planet(0)->isVisible());
  engine().add_seconds(-4800);  // 90 minutes
  play->show_planets();
  EXPECT_EQ(play->get_current_planet(4)->getFrameName(), "planet5.png");
  EXPECT_TRUE(play->get_current_planet(4)->isVisible());
  EXPECT_FALSE(play->get_current_planet(0)->isVisible());
  EXPECT_EQ(play->get_next_planet(4)->getFrameName(), "earth.png");
  EXPECT_TRUE(play->get_next_planet(4)->isVisible());
}

// One quiet check is not enough: at 180.5 s the host has had no call, and at 360.5 s it has had
// exactly one, allowing sleep. The record is cleared first so that calls made on opening do not
// count.
TEST_F(PlayModes, TheScreenMaySleepAfterTwoQuietChecksAndWakesWithThePlayer) {
  open();
  host.clear();
  step(180.5f, 0.5f);
  EXPECT_TRUE(host.calls().empty());
  step(180, 0.5f);
  ASSERT_EQ(host.calls().size(), 1u);
  EXPECT_NE(host.calls()[0].find("keepScreenOFF"), std::string::npos);
  host.clear();
  // Types the word's first letter, which is certain to be on the pad, so the key counts as play
  // and brings a single call to keep the screen on.
  type(platform::encodeUtf8(word().substr(0, 1)));
  ASSERT_EQ(host.calls().size(), 1u);
  EXPECT_NE(host.calls()[0].find("keepScreenON"), std::string::npos) << "kept on again once the player is back";
}

}  // namespace
