// The main menu: the planets by the time used, the play button's ways, the
// sound toggle, the consent and rate checks of its set-up, the unlock
// notice, the explorer's achievement and the language's social button.
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/base/ref_ptr.h"
#include "platform/events/event_dispatcher.h"
#include "platform/resources/file_utils.h"
#include "platform/scene/label.h"
#include "scenes/main_menu_scene.h"
#include "scenes/menu_fixture.h"
#include "service_screens/achievements_dialog.h"
#include "services/achievements.h"
#include "services/game_services_manager.h"
#include "storage/db.h"
#include "support/word_base_file.h"

namespace menu_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests start the whole game through the fixture, bring the store, the consent answer or the
// network into a known state, and read the menu back by node path or through menu(). Much of the
// menu's state is read while the scene is being built, so a test changes that state first and then
// calls rebuild(), after which node pointers from the earlier scene must be fetched again. Table
// tests start each case from a new game by hand, with TearDown(), SetUp() and start() in that
// order. The rate dialog tests add a fixture of their own that rearms the check which start() has
// already used up.
MainMenuScene* menu_of(BaseScene* screen) { return dynamic_cast<MainMenuScene*>(screen); }

class MainMenuTest : public MenuScenesTest {
 protected:
  // Looks the scene up at each call, so after rebuild() it gives the new menu, while a reference
  // taken earlier still means the replaced one.
  MainMenuScene& menu() {
    MainMenuScene* shown = menu_of(screen());
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
};

// Orbit radii in W, by planet.
constexpr float kRadius[] = {0.27f, 0.385f, 0.385f, 0.5f, 0.5f};

// With orbiting = 3, planets 0 to 2 circle, planet 3 is the growing one and those after it are
// hidden.
struct PlanetCase {
  float seconds;
  unsigned orbiting;      // planets 0 … orbiting - 1 circle
  float growing_factor;   // of the next one's base scale, at (0.8, 0.8)
};

TEST_F(MainMenuTest, PlanetsFollowTheShareOfTheBudgetUsed) {
  const PlanetCase cases[] = {
      {0, 1, 0.1f},                  // a fresh game
      {2700, 3, 0.325f},             // 0.45 in whole per cent: 45, not 44
      {GameEngine::kGameSeconds, 5, 0.955f},  // used up: the Earth grows and never circles
  };
  for (const PlanetCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    // gtest has already run SetUp() for the body and runs TearDown() after it, so each pass closes
    // the current game before it opens the next. The last pass leaves one open for gtest to close.
    TearDown();
    SetUp();
    start();
    // Zero seconds still starts the game. 2700 s go in as 27 steps of 100 s, and the last case
    // ends exactly on the budget.
    play_for(c.seconds);
    // The menu shown since start() was built before any time was used, so its planets would still
    // be those of a fresh game.
    rebuild();
    MainMenuScene& shown = menu();
    const platform::Size& size = shown.getContentSize();
    for (unsigned i = 0; i < MainMenuScene::kPlanets; ++i) {
      SCOPED_TRACE(i);
      platform::Sprite* planet = shown.get_planet(i);
      float base = shown.get_planet_base_scale(i);
      if (i < c.orbiting) {
        EXPECT_TRUE(planet->isVisible());
        // The one action is the circling motion. A growing planet has none, which tells the two
        // states apart even where their scales come close.
        EXPECT_EQ(planet->getNumberOfRunningActions(), 1u);
        EXPECT_FLOAT_EQ(planet->getScale(), MainMenuScene::kOrbitingScale * base);
        // On its circle from the start, before the motion's first step.
        EXPECT_NEAR(planet->getPosition().distance(shown.get_orbit_centre()), kRadius[i] * shown.get_orbit_width(), 0.5f);
      } else if (i == c.orbiting) {
        EXPECT_TRUE(planet->isVisible());
        EXPECT_EQ(planet->getNumberOfRunningActions(), 0u);
        EXPECT_NEAR(planet->getScale(), c.growing_factor * base, 1e-4f);
        EXPECT_FLOAT_EQ(planet->getPositionX(), 0.8f * size.width);
        EXPECT_FLOAT_EQ(planet->getPositionY(), 0.8f * size.height);
      } else {
        EXPECT_FALSE(planet->isVisible());
      }
    }
    // After a second of motion the planet must still be 0.27 W from the centre, so the animation
    // runs on the same circle as the starting position.
    advance(1);
    platform::Sprite* first = shown.get_planet(0);
    EXPECT_NEAR(first->getPosition().distance(shown.get_orbit_centre()), kRadius[0] * shown.get_orbit_width(), 0.5f);
  }
}

TEST_F(MainMenuTest, OuterOrbitKeepsClearOfTheGrowingPlanet) {
  for (platform::Size frame : {kPhone, kTablet}) {
    SCOPED_TRACE(frame.width);
    TearDown();
    SetUp();
    // The frame and language have to be set between SetUp() and start(), because the application
    // takes them over as it starts.
    use_device(frame, "en");
    start();
    play_for(GameEngine::kGameSeconds);
    rebuild();
    MainMenuScene& shown = menu();
    platform::Sprite* earth = shown.get_planet(5);
    platform::Sprite* outer = shown.get_planet(3);
    float earth_half = earth->getBoundingBox().size.width / 2;
    float outer_half = outer->getBoundingBox().size.width / 2;
    // 0.5 is the radius of planet 3 in W, and half its width is added for its outer edge. The
    // Earth's nearest edge, its distance less its own half width, has to lie beyond that.
    float reach = 0.5f * shown.get_orbit_width() + outer_half;
    EXPECT_GT(earth->getPosition().distance(shown.get_orbit_centre()) - earth_half, reach);
    // The play button and the orbits stay inside the screen's width.
    EXPECT_LE(shown.get_orbit_width(), 0.76f * frame.width + 0.5f);
  }
}

TEST_F(MainMenuTest, PlayLeadsToTheTutorialThePlayScreenOrTheFinalScreen) {
  struct Case {
    const char* name;
    float seconds;  // < 0: no game started
    int destination;
  };
  const Case cases[] = {
      {"before a first game", -1, GE_DEMO_SCENE},
      {"a game under way", 60, GE_PLAY_SCENE},
      {"a finished game", GameEngine::kGameSeconds, GE_FINAL_SCENE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    start();
    // A negative time skips play_for(), which would start a game even for zero seconds, so the
    // first case reaches the button with no game started.
    if (c.seconds >= 0) play_for(c.seconds);
    tap("play");
    advance(0.1f);
    EXPECT_EQ(shown_id(), c.destination);
    // The menu stays in the history below the destination, so the tap has to switch forward and
    // not replace the menu.
    EXPECT_THAT(get_scene_manager()->get_history(), ElementsAre(GE_MAIN_MENU_SCENE, c.destination));
  }
}

TEST_F(MainMenuTest, WithoutAWordToPlayAStartedGameIsAMessageNotAnEmptyScreen) {
  // The only word in the base has 17 letters, too long to be played, so a started game finds
  // nothing to offer. The base must be written before start().
  FixtureWord too_long{1, "ABCDEFGHIJKLMNOPQ", 1, nullptr, {"ONE", "TWO", "THREE", "FOUR"}};
  make_word_base(dir_.path() + "/enwords.db", DB::kEnWordsVersion, {too_long});
  start();
  get_game_engine()->startGame();
  // Without this precondition the tap would lead to the play screen, and the message would not be
  // under test.
  ASSERT_FALSE(get_game_engine()->has_word());
  tap("play");
  advance(0.1f);
  EXPECT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
  auto* shown = dynamic_cast<GameScene*>(screen());
  ASSERT_NE(shown->get_dialog(), nullptr);
  EXPECT_EQ(shown->get_dialog()->getName(), "no_word_message");
}

TEST_F(MainMenuTest, RocketAndSettingsLeadToTheirScreens) {
  struct Case {
    const char* button;
    platform::Vec2 offset;  // of the tap from the button's middle, in its sizes
    int destination;
  };
  const Case cases[] = {
      {"Rocket", {0, 0}, GE_GIFT_SCENE},
      {"Rocket", {0, 1.6f}, GE_GIFT_SCENE},  // twice the rocket's box about its middle
      {"Rocket", {0, 2.4f}, GE_MAIN_MENU_SCENE},
      {"settings", {0, 0}, GE_SETTINGS_SCENE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.offset.y));
    TearDown();
    SetUp();
    start();
    platform::Node* button = node(c.button);
    platform::Rect box = button->getBoundingBox();
    // The offset counts in half sizes from the middle, so 1 is the edge of the button's own box
    // and 2 the edge of a box twice as large. 1.6 lies between the two and still hits, 2.4 lies
    // outside both and leaves the menu showing.
    platform::Vec2 point(box.getMidX() + c.offset.x * box.size.width / 2, box.getMidY() + c.offset.y * box.size.height / 2);
    // The bounding box is in the parent's coordinates, so the parent converts the point. The tap()
    // helper can't be used here, since it hits only the middle.
    platform::Director::getInstance()->getEventDispatcher()->injectTap(button->getParent()->convertToWorldSpace(point));
    advance(0.1f);
    EXPECT_EQ(shown_id(), c.destination);
  }
}

TEST_F(MainMenuTest, ServiceButtonsSubmitTheScoreAndOpenTheirList) {
  start();
  kit_.services_listener->onConnectionStatusChanged(1000);  // signed in
  get_db_manager()->updatePassedWordsState(12);
  // The engine takes the 12 passed words over from the store here; that is the score expected at
  // the end of the submit call.
  get_game_engine()->load();
  struct Case {
    const char* button;
    const char* list;
  };
  for (const Case& c : {Case{"leaderboard", "services.show_leaderboard"}, Case{"achievements", "services.show_achievements"}}) {
    SCOPED_TRACE(c.button);
    // Drops the calls of the previous pass, so that the first call seen belongs to this tap.
    kit_.clear();
    tap(c.button);
    std::vector<std::string> calls = kit_.callsStartingWith("services.");
    // Stops the test before front() and back() are used on an empty list. The order matters: the
    // score goes out first and the list opens last.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_THAT(calls.front(), ::testing::StartsWith("services.submit "));
    EXPECT_THAT(calls.front(), ::testing::EndsWith(" 12"));
    EXPECT_THAT(calls, Contains(::testing::StartsWith("services.load")));
    EXPECT_THAT(calls.back(), ::testing::StartsWith(c.list));
  }
}

TEST_F(MainMenuTest, CountersShowTheAchievementsAndWithTheirBonusTheWordsGuessed) {
  start();
  auto text = [this](const char* path) { return dynamic_cast<platform::Label*>(node(path))->getString(); };
  EXPECT_EQ(text("achievements_counter"), "0/24");
  EXPECT_FALSE(node("words_counter")->isVisible());
  get_services_manager()->unlock_achievement(ach_pilot);
  dynamic_cast<GameScene*>(screen())->close_all_dialogs();
  // Refreshes the counter in the menu already shown; no rebuild is needed for it, unlike for the
  // words counter below.
  get_scene_manager()->update_achievements();
  EXPECT_EQ(text("achievements_counter"), "1/24");

  get_db_manager()->updateGiftValue(8, 3);  // bought and switched on
  rebuild();
  EXPECT_TRUE(node("words_counter")->isVisible());
  EXPECT_EQ(text("words_counter"), std::to_string(get_db_manager()->getWordsCount()));
}

TEST_F(MainMenuTest, SoundToggleStoresItsStateAndStartsTheMenuMusic) {
  start();
  get_db_manager()->updateSoundState(false);
  rebuild();
  platform::Node* off = node("sound_off");
  ASSERT_TRUE(off->isVisible());
  EXPECT_TRUE(node("sound_on")->isVisible());
  // Forgets the music played so far, so the single track expected below can come only from the
  // tap.
  clear_sound();
  tap("sound_on");
  EXPECT_FALSE(off->isVisible());
  EXPECT_TRUE(get_db_manager()->getSoundState());
  EXPECT_THAT(music(), ElementsAre("sound/main_menu.mp3"));

  // The same node is tapped in both directions; the state shows in whether sound_off is visible.
  tap("sound_on");
  EXPECT_TRUE(off->isVisible());
  EXPECT_FALSE(get_db_manager()->getSoundState());
}

TEST_F(MainMenuTest, EachVisitPlaysTheMenuMusicAgain) {
  start();
  clear_sound();
  rebuild();
  EXPECT_THAT(music(), ElementsAre("sound/main_menu.mp3"));
}

TEST_F(MainMenuTest, SocialButtonShowsForRussianOnly) {
  start();
  EXPECT_FALSE(node("social")->isVisible());
  get_game_engine()->change_locale(GE_LOCALE_RU);
  ge_cur_locale = GE_LOCALE_RU;
  // Updates the menu in place, so the button appears without a rebuild. The way back to English
  // further down sets only the global locale and relies on the rebuild to read it.
  get_scene_manager()->update_locale();
  EXPECT_TRUE(node("social")->isVisible());
  tap("social");
  EXPECT_EQ(links_.urls.size(), 1u);
  rebuild();
  EXPECT_TRUE(node("social")->isVisible());
  ge_cur_locale = GE_LOCALE_EN;
  rebuild();
  EXPECT_FALSE(node("social")->isVisible());
}

TEST_F(MainMenuTest, TheSixScreensVisitedUnlockTheExplorer) {
  start();
  ServicesManager* services = get_services_manager();
  EXPECT_FALSE(services->is_achievement_unlocked(MainMenuScene::kAllScenesAchievement));
  // 0x1F sets five bits and 0x3F all six. The check runs while the menu is built, hence a rebuild
  // after each change.
  get_db_manager()->updateScenesVisitsState(0x1F);  // all but the bonus screen
  rebuild();
  EXPECT_FALSE(services->is_achievement_unlocked(MainMenuScene::kAllScenesAchievement));
  get_db_manager()->updateScenesVisitsState(0x3F);
  rebuild();
  EXPECT_TRUE(services->is_achievement_unlocked(MainMenuScene::kAllScenesAchievement));
}

TEST_F(MainMenuTest, AnUnlockOverTheConsentQuestionReplacesItWithTheNotice) {
  // Has to precede start(), because the first menu decides on the question as it is built, and
  // SetUp() has left the answer at 1.
  host_.int_answer = 3;
  start();
  auto* shown = dynamic_cast<GameScene*>(screen());
  ASSERT_NE(shown->get_dialog(), nullptr);
  EXPECT_FALSE(is_achievement_notice(shown->get_dialog()));
  platform::RefPtr<platform::Node> question = shown->get_dialog();  // kept alive to look at once closed
  EXPECT_NE(find(question.get(), "Dialog_GDPR"), nullptr);

  get_services_manager()->unlock_achievement(ach_humanoid);
  ASSERT_NE(shown->get_dialog(), nullptr);
  EXPECT_TRUE(is_achievement_notice(shown->get_dialog()));
  EXPECT_EQ(question->getParent(), nullptr);
  // The question is still open in the store: it comes back at the next visit.
  EXPECT_TRUE(get_db_manager()->getNeedAskForGDPRState());
}

TEST_F(MainMenuTest, NoNoticeIsAddressedToAMenuThatWasLeft) {
  start();
  tap("settings");
  ASSERT_EQ(shown_id(), GE_SETTINGS_SCENE);
  BaseScene* other = screen();
  // The unlock itself must still count although the menu is gone; only the shown screen has to
  // stay as it is.
  get_services_manager()->unlock_achievement(ach_humanoid);
  EXPECT_EQ(screen(), other);
  EXPECT_TRUE(get_services_manager()->is_achievement_unlocked(ach_humanoid));
}

TEST_F(MainMenuTest, EveryNodeOfTheMenuTheFinalScreenAndTheTutorialHasAName) {
  start();
  EXPECT_THAT(unnamed(screen()), IsEmpty()) << "menu";
  get_scene_manager()->SwitchSceneForward(GE_DEMO_SCENE);
  advance(3.1f);
  // Each page is checked before the tap that leaves it, and the wait after the tap lets the next
  // page come in fully.
  for (const char* page : {"first page", "second page", "demonstration"}) {
    EXPECT_THAT(unnamed(screen()), IsEmpty()) << page;
    tap("continue");
    advance(8.2f);
  }
  get_scene_manager()->SwitchSceneForward(GE_FINAL_SCENE);
  advance(12);
  EXPECT_THAT(unnamed(screen()), IsEmpty()) << "final";
}

// The check runs in the menu's set-up while g_check_for_rate_dialog is set, and clears it once
// done. The caller's rebuild() is therefore what triggers the check under test.
class RateCheckTest : public MainMenuTest {
 protected:
  void answer_probe(bool online) {
    // Runs until nothing is pending, so a request sent in reply to an answer is answered in the
    // same way.
    while (http_.pending() > 0)
      http_.answerNext(online ? platform::RecordingHttpClient::ok() : platform::RecordingHttpClient::failure());
  }
  // The store as earlier runs left it, and a new run whose menu is next
  // built (rebuild) with the network as given.
  void prepare(int launches, uint64_t first_launch_ms, bool do_not_show = false, bool online = true) {
    // Comes first because the first menu writes a launch date and a count of 1 itself, which would
    // overwrite the values prepared below.
    start();
    DB* store = get_db_manager();
    store->updateLaunchCount(launches);
    store->updateDateFirstLaunch(std::to_string(first_launch_ms).c_str());
    store->updateDoNotShowRateState(do_not_show);
    g_check_for_rate_dialog = true;
    answer_probe(online);
  }
  // A dialog of another kind, such as the consent question, counts as no offer.
  bool rate_offered() {
    auto* shown = dynamic_cast<GameScene*>(screen());
    return shown->get_dialog() && find(shown->get_dialog(), "RateDialogStart");
  }
};

TEST_F(RateCheckTest, FirstMenuOfTheFirstRunStoresTheDateAndOffersNothing) {
  start();
  DB* store = get_db_manager();
  EXPECT_EQ(store->getDateFirstLaunch(), std::to_string(clock_.now_ms()));
  EXPECT_EQ(store->getLaunchCount(), 1);
  EXPECT_FALSE(g_check_for_rate_dialog);
  rebuild();
  EXPECT_EQ(store->getLaunchCount(), 1);  // once per run
}

TEST_F(RateCheckTest, OfferNeedsSevenLaunchesThreeDaysAndTheNetwork) {
  const uint64_t now = clock_.now_ms();
  // 3 x 24 x 3600 x 1000 ms. The first case lies exactly on this limit and is offered, so the
  // limit is inclusive.
  const uint64_t three_days = 259'200'000;
  struct Case {
    const char* name;
    // The count before this run's menu adds its own launch: 6 becomes 7 during the check and still
    // brings no offer.
    int launches;
    uint64_t first;
    bool online;
    bool do_not_show;
    bool offered;
  };
  const Case cases[] = {
      {"all conditions", 7, now - three_days, true, false, true},
      {"six launches", 6, now - three_days, true, false, false},
      {"a minute short of three days", 7, now - three_days + 60'000, true, false, false},
      {"offline", 7, now - three_days, false, false, false},
      {"answered for good", 7, now - three_days, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    prepare(c.launches, c.first, c.do_not_show, c.online);
    rebuild();
    EXPECT_EQ(rate_offered(), c.offered);
    if (!c.do_not_show) {
      EXPECT_EQ(get_db_manager()->getLaunchCount(), c.launches + 1);
    }
  }
}

TEST_F(RateCheckTest, TheConsentQuestionPutsTheOfferOffToTheNextMenu) {
  host_.int_answer = 3;  // the device leaves the question to the game
  prepare(7, clock_.now_ms() - 259'200'000);
  rebuild();
  auto* shown = dynamic_cast<GameScene*>(screen());
  ASSERT_NE(shown->get_dialog(), nullptr);
  EXPECT_NE(find(shown->get_dialog(), "Dialog_GDPR"), nullptr);
  // The flag still set and the count still 7 show that the whole check was put off, not just its
  // dialog, so the launch isn't counted twice later.
  EXPECT_TRUE(g_check_for_rate_dialog);
  EXPECT_EQ(get_db_manager()->getLaunchCount(), 7);
  host_.int_answer = 1;  // settled on the device meanwhile
  rebuild();
  EXPECT_TRUE(rate_offered());
}

}  // namespace
}  // namespace menu_test
