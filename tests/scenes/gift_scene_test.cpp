// The bonus screen as a player uses it: taps on the cells and on the
// dialogs' buttons, what the store then holds and what the screen shows.
#include <gmock/gmock.h>

#include <string>

#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "scenes/bonus_scenes_fixture.h"
#include "scenes/gift_scene.h"
#include "service_screens/achievements_dialog.h"
#include "services/achievements.h"
#include "services/game_services_manager.h"
#include "text/game_string_manager.h"
#include "ui/to_utf8.h"

namespace bonus_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Fixed to English, which is the language these tests run in, and converted to UTF-8 so that it
// can be compared with a label's text.
std::string text_of(ge_localized_strings index) {
  return to_utf8(get_string_manager()->get_localized_string(index, GE_LOCALE_EN));
}

class GiftSceneTest : public BonusScenesTest {
 protected:
  // The game started with `coins` cryptocoins and these stored bonuses,
  // then the bonus screen opened.
  void open_with(unsigned coins, std::initializer_list<std::pair<gs_presents_kind, int>> gifts = {}, int design = 4) {
    // The order matters: start() brings up the store, the values are written next, and the screen
    // is opened last because it takes its look from the store when it is built. Bonuses not named
    // keep what the store already holds.
    start();
    store().updateGetonAmnt(coins);
    for (auto [kind, value] : gifts) store().updateGiftValue(kind, value);
    store().updateLayoutIdx(design);
    open(GE_GIFT_SCENE);
  }
  // Builds the screen again through the menu, so that it shows values a test has written straight
  // into the store.
  void reopen() {
    get_scene_manager()->SwitchSceneBack();
    open(GE_GIFT_SCENE);
  }
  // Null when another screen is shown, so it also serves to check that the bonus screen is there.
  GiftScene* gifts() const { return dynamic_cast<GiftScene*>(screen()); }
  // The stored value is a pair of bits: 1 for bought, 2 for switched on. So 0 is for sale, 1 is
  // bought but off and 3 is bought and on.
  int value(gs_presents_kind kind) const { return store().getGiftValue(kind); }
  // The cell's own opacity tells on from off: 255 when on or still for sale, kSwitchedOffOpacity
  // when bought but off. Whether it is bought shows in the lock, which is hidden from then on.
  int opacity(gs_presents_kind kind) const { return gifts()->get_cell(kind)->getOpacity(); }
  bool locked(gs_presents_kind kind) const { return gifts()->get_lock(kind)->isVisible(); }
  void tap_cell(gs_presents_kind kind) { tap("panel/cell_" + std::to_string(unsigned(kind))); }
  // Counts over the whole record of calls, so a test compares the number before and after a step.
  int activation_sounds() const {
    int n = 0;
    for (const auto& call : audio_.callsOf("playEffect")) n += call.file == "sound/gift_activation.mp3";
    return n;
  }
};

// Each on/off bonus: its question, its texts, the name it is logged by.
struct SimpleCase {
  gs_presents_kind kind;
  // The question holds a "%d" where the price goes; the other two are the notices after switching
  // on and off.
  ge_localized_strings question, on_text, off_text;
  const char* event;
};

TEST_F(GiftSceneTest, EachOnOffBonusIsBoughtOnceThenEveryTapSwitchesItOffAndOn) {
  const SimpleCase cases[] = {
      {pk_font_intro, GE_STR_BUY_INTRO_FONT, GE_STR_INTRO_FONT_ADDED, GE_STR_INTRO_FONT_REMOVED, "font_intro_medium"},
      {pk_font_mark, GE_STR_BUY_MARCK_FONT, GE_STR_MARCK_FONT_ADDED, GE_STR_MARCK_FONT_REMOVED, "font_mark"},
      {pk_words_num, GE_STR_BUY_LEVELS_RECORD, GE_STR_LEVELS_RECORD_ADDED, GE_STR_LEVELS_RECORD_REMOVED, "words_num"},
      {pk_clock, GE_STR_BUY_CLOCK, GE_STR_CLOCK_ADDED, GE_STR_CLOCK_REMOVED, "clock"},
      {pk_auto_delete, GE_STR_BUY_AUTO_REMOVE, GE_STR_AUTO_REMOVE_ON, GE_STR_AUTO_REMOVE_OFF, "auto_delete"},
      {pk_blitz, GE_STR_BUY_BLITZ, GE_STR_BLITZ_ON, GE_STR_BLITZ_OFF, "blitz"},
      {pk_no_pause, GE_STR_BUY_NON_STOP, GE_STR_NON_STOP_ON, GE_STR_NON_STOP_OFF, "no_pause"},
      {pk_black_ramka, GE_STR_BUY_DARK_PANEL, GE_STR_DARK_PANEL_ADDED, GE_STR_DARK_PANEL_REMOVED, "black_ramka"},
      {pk_super_blitz, GE_STR_BUY_SUPER_BLITZ, GE_STR_SUPER_BLITZ_ADDED, GE_STR_SUPER_BLITZ_REMOVED, "super_blitz"},
  };
  open_with(1000);
  // The expected balance, lowered by each price in turn, so a wrong charge for one bonus also
  // shows in the cases after it.
  unsigned coins = 1000;
  for (const SimpleCase& c : cases) {
    SCOPED_TRACE(c.event);
    unsigned price = GiftScene::kPrices[c.kind];
    ASSERT_TRUE(locked(c.kind));
    tap_cell(c.kind);
    std::string question = text_of(c.question);
    // Puts the price in place of the two characters "%d": for the clock, "15". A question without
    // "%d" would make replace() throw std::out_of_range, since find() then returns npos.
    EXPECT_THAT(dialog_text(), HasSubstr(question.replace(question.find("%d"), 2, std::to_string(price))));
    // Taken once the question is open, so the difference below belongs to the purchase alone.
    int sounds = activation_sounds();
    tap_dialog_button("Yes");
    coins -= price;
    // Buying sets both bits at once: the bonus is owned and already on.
    EXPECT_EQ(value(c.kind), 3);
    EXPECT_FALSE(locked(c.kind));
    EXPECT_EQ(opacity(c.kind), 255);
    EXPECT_EQ(engine().get_geton_amnt(), coins);
    EXPECT_EQ(gifts()->get_counter()->getString(), std::to_string(coins));
    EXPECT_EQ(activation_sounds(), sounds + 1);
    EXPECT_EQ(events().back(), std::string("gift_unlocked lang=en number=") + c.event);
    EXPECT_THAT(dialog_text(), HasSubstr(text_of(c.on_text)));
    tap_dialog_button("OK");
    EXPECT_FALSE(screen()->has_openned_dialogs());

    tap_cell(c.kind);
    // Switching off clears the 2 and keeps the 1, so the lock stays away and no second purchase is
    // needed.
    EXPECT_EQ(value(c.kind), 1);
    EXPECT_EQ(opacity(c.kind), GiftScene::kSwitchedOffOpacity);
    EXPECT_FALSE(locked(c.kind));
    EXPECT_THAT(dialog_text(), HasSubstr(text_of(c.off_text)));
    tap_dialog_button("OK");
    tap_cell(c.kind);
    // Looks at the on bit alone; the unchanged balance below shows that the bonus was not bought
    // again.
    EXPECT_EQ(value(c.kind) & 2, 2);
    EXPECT_EQ(opacity(c.kind), 255);
    EXPECT_THAT(dialog_text(), HasSubstr(text_of(c.on_text)));
    tap_dialog_button("OK");
    EXPECT_EQ(engine().get_geton_amnt(), coins);  // switching is free
  }
}

TEST_F(GiftSceneTest, NoAnswerAndTooFewCryptocoinsChangeNothing) {
  // 29 pays for the clock at 15, so there it is the answer "No" that prevents the purchase. It is
  // one short of a design at 30, and too little for the other kinds tried below.
  open_with(29, {{pk_clock, 0}});
  tap_cell(pk_clock);
  tap_dialog_button("No");
  EXPECT_EQ(value(pk_clock), 0);
  EXPECT_EQ(engine().get_geton_amnt(), 29u);

  for (gs_presents_kind kind : {pk_layout_green, pk_font_mark, pk_kosmoguard, pk_crystalls}) {
    SCOPED_TRACE(kind);
    tap_cell(kind);
    // Without enough cryptocoins the notice takes the place of the question, so there is no "Yes"
    // to press.
    EXPECT_THAT(dialog_text(), HasSubstr(text_of(GE_STR_INSUFFICIENT_CRYPTOCOINS)));
    tap_dialog_button("OK");
    EXPECT_EQ(value(kind), 0);
    EXPECT_TRUE(locked(kind));
  }
  EXPECT_EQ(engine().get_geton_amnt(), 29u);
  // rfind() with position 0 can match only at the start, so this reads "does not begin with
  // gift_unlocked". The empty check comes first because back() needs an element.
  EXPECT_TRUE(events().empty() || events().back().rfind("gift_unlocked", 0) != 0);
}

TEST_F(GiftSceneTest, TapsWhileADialogIsOpenAreIgnored) {
  open_with(100);
  tap_cell(pk_clock);
  ASSERT_TRUE(screen()->has_openned_dialogs());
  tap_cell(pk_blitz);  // under the question's overlay
  // Answers the question about the clock. If the tap beneath it had got through, the blitz would
  // have been touched as well.
  tap_dialog_button("Yes");
  EXPECT_EQ(value(pk_clock), 3);
  EXPECT_EQ(value(pk_blitz), 0);
}

TEST_F(GiftSceneTest, TwoHundredCryptocoinsBuyAHundredCrystalsAndTheCellStaysForSale) {
  // One short of the price of 200, to pin the limit from below; the exact price is tried next.
  open_with(199);
  tap_cell(pk_crystalls);
  EXPECT_THAT(dialog_text(), HasSubstr(text_of(GE_STR_INSUFFICIENT_CRYPTOCOINS)));
  tap_dialog_button("OK");

  // Written while the screen is open and without reopening it. The purchase still goes through, so
  // the check uses the current amount and not one remembered from when the screen was built.
  store().updateGetonAmnt(200);
  int crystals = engine().get_crystalls_number();
  tap_cell(pk_crystalls);
  EXPECT_THAT(dialog_text(), HasSubstr("Exchange 200 cryptocoins for 100 crystalls?"));
  tap_dialog_button("Yes");
  EXPECT_EQ(engine().get_geton_amnt(), 0u);
  EXPECT_EQ(engine().get_crystalls_number(), crystals + 100);
  // Unlike the other bonuses this one leaves no bought bit, so the cell keeps its lock and full
  // opacity and can be bought again.
  EXPECT_EQ(value(pk_crystalls), 0);
  EXPECT_TRUE(locked(pk_crystalls));
  EXPECT_EQ(opacity(pk_crystalls), 255);
  EXPECT_EQ(events().back(), "gift_unlocked lang=en number=crystalls");
  EXPECT_THAT(dialog_text(), HasSubstr("You have been credited 100 crystalls!"));
}

TEST_F(GiftSceneTest, BuyingADesignSwitchesTheOtherOffAndRebuildsTheScreenInPlaceWhenTheNoticeCloses) {
  // Starts with green bought and on, in both the stored bits and the layout index. The two records
  // have to agree, and the purchase below must change both.
  open_with(100, {{pk_layout_green, 3}}, lt_green);
  GiftScene* before = gifts();
  int menus = menu_builds();
  tap_cell(pk_layout_blue);
  tap_dialog_button("Yes");
  EXPECT_EQ(store().getLayoutIdx(), int(lt_blue));
  EXPECT_EQ(value(pk_layout_blue), 3);
  // The design that was on loses only its on bit and stays bought. The price of 30 leaves 70 of
  // the 100.
  EXPECT_EQ(value(pk_layout_green), 1);
  EXPECT_EQ(engine().get_geton_amnt(), 70u);
  EXPECT_EQ(events().back(), "gift_unlocked lang=en number=layout_blue");
  EXPECT_THAT(dialog_text(), HasSubstr(text_of(GE_STR_BLUE_DESIGN_ON)));
  // The old screen stays for as long as the notice is open; closing the notice is what brings the
  // new one.
  EXPECT_EQ(gifts(), before);

  tap_dialog_button("OK");
  ASSERT_NE(gifts(), nullptr);
  EXPECT_NE(gifts(), before);
  EXPECT_EQ(opacity(pk_layout_green), GiftScene::kSwitchedOffOpacity);
  EXPECT_EQ(opacity(pk_layout_blue), 255);
  // The new screen takes the old one's place, so the history does not grow and one step back still
  // reaches the menu.
  EXPECT_THAT(get_scene_manager()->get_history(), ElementsAre(GE_MAIN_MENU_SCENE, GE_GIFT_SCENE));
  EXPECT_EQ(menu_builds(), menus);  // the menu below is not built for the rebuild
}

TEST_F(GiftSceneTest, EachDesignCellBuysItsOwnDesign) {
  struct Case {
    gs_presents_kind kind;
    lt_kind design;
    ge_localized_strings on_text;
    const char* event;
  };
  const Case cases[] = {
      {pk_layout_violett, lt_violett, GE_STR_VIOLET_DESIGN_ON, "layout_violett"},
      {pk_layout_pink, lt_pink, GE_STR_PINK_DESIGN_ON, "layout_pink"},
      {pk_layout_green, lt_green, GE_STR_GREEN_DESIGN_ON, "layout_green"},
      {pk_layout_blue, lt_blue, GE_STR_BLUE_DESIGN_ON, "layout_blue"},
  };
  open_with(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // Each case begins with no design bought, the default layout and exactly one price in the
    // store. Without this, the design bought in the previous case would be left over.
    for (gs_presents_kind kind : {pk_layout_violett, pk_layout_pink, pk_layout_green, pk_layout_blue})
      store().updateGiftValue(kind, 0);
    store().updateLayoutIdx(lt_default);
    store().updateGetonAmnt(30);
    reopen();
    tap_cell(c.kind);
    tap_dialog_button("Yes");
    EXPECT_EQ(store().getLayoutIdx(), int(c.design));
    EXPECT_EQ(value(c.kind), 3);
    // Starting from 30, an empty purse shows that each design costs just that.
    EXPECT_EQ(engine().get_geton_amnt(), 0u);
    EXPECT_EQ(events().back(), std::string("gift_unlocked lang=en number=") + c.event);
    EXPECT_THAT(dialog_text(), HasSubstr(text_of(c.on_text)));
    tap_dialog_button("OK");
    // The rebuilt screen must be on top here, because reopen() in the next case steps back once to
    // reach the menu.
    EXPECT_EQ(shown_id(), GE_GIFT_SCENE);
  }
}

TEST_F(GiftSceneTest, TappingTheDesignThatIsOnGivesTheDefaultDesign) {
  // No cryptocoins at all, since switching between owned designs must be free. Pink is the design
  // in use; violet and blue are owned but off, and green has never been bought.
  open_with(0, {{pk_layout_violett, 1}, {pk_layout_pink, 3}, {pk_layout_blue, 1}}, lt_pink);
  tap_cell(pk_layout_pink);
  EXPECT_EQ(store().getLayoutIdx(), int(lt_default));
  // Pink goes from 3 to 1, while the two that were off keep their 1. With no design on, the layout
  // index falls back to the default.
  for (gs_presents_kind kind : {pk_layout_violett, pk_layout_pink, pk_layout_blue}) EXPECT_EQ(value(kind), 1) << kind;
  EXPECT_EQ(value(pk_layout_green), 0);
  EXPECT_THAT(dialog_text(), HasSubstr(text_of(GE_STR_DEFAULT_DESIGN_ON)));

  // The back key closes the notice, and the screen is rebuilt all the same.
  GiftScene* before = gifts();
  // With a notice open, the key closes the notice and does not leave the screen.
  press_back();
  EXPECT_NE(gifts(), before);
  EXPECT_EQ(shown_id(), GE_GIFT_SCENE);
  for (gs_presents_kind kind : {pk_layout_violett, pk_layout_pink, pk_layout_blue})
    EXPECT_EQ(opacity(kind), GiftScene::kSwitchedOffOpacity) << kind;
}

TEST_F(GiftSceneTest, ABoughtDesignSwitchedOffIsSwitchedOnByItsStoredBit) {
  // Violet is owned but off, so the tap switches it on without a question: violet goes from 1 to 3
  // and green from 3 to 1.
  open_with(0, {{pk_layout_violett, 1}, {pk_layout_green, 3}}, lt_green);
  tap_cell(pk_layout_violett);
  EXPECT_EQ(store().getLayoutIdx(), int(lt_violett));
  EXPECT_EQ(value(pk_layout_violett), 3);
  EXPECT_EQ(value(pk_layout_green), 1);
  EXPECT_THAT(dialog_text(), HasSubstr(text_of(GE_STR_VIOLET_DESIGN_ON)));
}

TEST_F(GiftSceneTest, ANoticeTakingTheDesignNoticesPlaceRebuildsTheScreenAndShowsOnTheNewOne) {
  open_with(0, {{pk_layout_pink, 1}});
  tap_cell(pk_layout_pink);
  GiftScene* before = gifts();
  // The design's notice is still open when the achievement's own notice takes its place. The
  // rebuild that was waiting for the first notice must not get lost, and the new notice has to end
  // up on the new screen.
  get_services_manager()->unlock_achievement(ach_humanoid);
  director().step(0);
  ASSERT_NE(gifts(), nullptr);
  EXPECT_NE(gifts(), before);
  EXPECT_TRUE(is_achievement_notice(gifts()->get_dialog()));
  EXPECT_EQ(store().getLayoutIdx(), int(lt_pink));
}

// Switching on a bought bonus switches off what it excludes; buying does not.
struct ExclusionCase {
  const char* name;
  std::vector<std::pair<gs_presents_kind, int>> stored;
  gs_presents_kind tapped;
  std::vector<std::pair<gs_presents_kind, int>> expected;
};

TEST_F(GiftSceneTest, SwitchingOnABoughtFontOrModeSwitchesOffTheOnesItExcludes) {
  // The fonts exclude each other; super-blitz excludes both blitz and non-stop, and each of these
  // excludes super-blitz. The last two cases set the limits: a bonus never bought stays at 0 and
  // does not turn into 1, and switching one off leaves the others alone.
  const ExclusionCase cases[] = {
      {"Marck Script off Intro", {{pk_font_intro, 3}, {pk_font_mark, 1}}, pk_font_mark, {{pk_font_intro, 1}, {pk_font_mark, 3}}},
      {"Intro off Marck Script", {{pk_font_intro, 1}, {pk_font_mark, 3}}, pk_font_intro, {{pk_font_intro, 3}, {pk_font_mark, 1}}},
      {"blitz off super-blitz", {{pk_blitz, 1}, {pk_super_blitz, 3}}, pk_blitz, {{pk_blitz, 3}, {pk_super_blitz, 1}}},
      {"non-stop off super-blitz", {{pk_no_pause, 1}, {pk_super_blitz, 3}}, pk_no_pause, {{pk_no_pause, 3}, {pk_super_blitz, 1}}},
      {"super-blitz off both",
       {{pk_blitz, 3}, {pk_no_pause, 3}, {pk_super_blitz, 1}},
       pk_super_blitz,
       {{pk_blitz, 1}, {pk_no_pause, 1}, {pk_super_blitz, 3}}},
      {"not bought stays as it is", {{pk_font_intro, 1}, {pk_font_mark, 0}}, pk_font_intro, {{pk_font_intro, 3}, {pk_font_mark, 0}}},
      {"switching off excludes nothing", {{pk_blitz, 3}, {pk_super_blitz, 3}}, pk_blitz, {{pk_blitz, 1}, {pk_super_blitz, 3}}},
  };
  open_with(0);
  for (const ExclusionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the five kinds involved, so values from the previous case cannot leak in; the screen
    // then has to be reopened to show the new ones.
    for (gs_presents_kind kind : {pk_font_intro, pk_font_mark, pk_blitz, pk_no_pause, pk_super_blitz})
      store().updateGiftValue(kind, 0);
    for (auto [kind, v] : c.stored) store().updateGiftValue(kind, v);
    reopen();
    tap_cell(c.tapped);
    for (auto [kind, v] : c.expected) {
      EXPECT_EQ(value(kind), v) << kind;
      // Only value 1, bought but off, is dimmed. Both 0 and 3 give full opacity, the first with a
      // lock over the cell.
      EXPECT_EQ(opacity(kind), (v & 3) == 1 ? GiftScene::kSwitchedOffOpacity : 255) << kind;
    }
    // An open notice would swallow the next case's tap on a cell.
    tap_dialog_button("OK");
  }
}

TEST_F(GiftSceneTest, BuyingLeavesAnExcludedBonusOn) {
  // Intro and blitz are on, and the tests buy the bonus that would exclude each of them. 100
  // cryptocoins cover both purchases.
  open_with(100, {{pk_font_intro, 3}, {pk_blitz, 3}});
  tap_cell(pk_font_mark);
  tap_dialog_button("Yes");
  // The notice must be closed first, as cells do not react beneath a dialog.
  tap_dialog_button("OK");
  tap_cell(pk_super_blitz);
  tap_dialog_button("Yes");
  // All four end up on together: the exclusion is applied when an owned bonus is switched on, not
  // when one is bought.
  for (gs_presents_kind kind : {pk_font_intro, pk_font_mark, pk_blitz, pk_super_blitz}) EXPECT_EQ(value(kind), 3) << kind;
}

TEST_F(GiftSceneTest, TheAchievementCellIsBoughtOnceWithItsNoticeInSightThenOnlyResends) {
  // One short of the price of 100.
  open_with(99);
  tap_cell(pk_kosmoguard);
  EXPECT_THAT(dialog_text(), HasSubstr(text_of(GE_STR_INSUFFICIENT_CRYPTOCOINS)));
  tap_dialog_button("OK");

  store().updateGetonAmnt(100);
  tap_cell(pk_kosmoguard);
  tap_dialog_button("Yes");
  EXPECT_EQ(value(pk_kosmoguard), 3);
  EXPECT_EQ(engine().get_geton_amnt(), 0u);
  // The purchase unlocks the achievement itself, besides storing the bonus as bought.
  EXPECT_TRUE(unlocked(ach_kosmoguard));
  EXPECT_EQ(events().back(), "gift_unlocked lang=en number=kosmoguard");
  // The question closed before the unlock, so the notice stays.
  EXPECT_TRUE(is_achievement_notice(screen()->get_dialog()));

  tap_cell(pk_kosmoguard);  // closes the notice
  ASSERT_FALSE(screen()->has_openned_dialogs());
  // With the notice gone, a tap on the owned cell reports that the player has it already. The
  // value stays 3: this cell has no off state, unlike the on/off bonuses.
  tap_cell(pk_kosmoguard);
  EXPECT_THAT(dialog_text(), HasSubstr(text_of(GE_STR_HAVE_KOSMOGUARD)));
  EXPECT_EQ(value(pk_kosmoguard), 3);
  EXPECT_EQ(engine().get_geton_amnt(), 0u);
}

TEST_F(GiftSceneTest, PriceTagsShowWhatThePlayerCanPay) {
  open_with(20);
  for (unsigned kind = 0; kind < kPresentsKindCount; ++kind) {
    auto* price = dynamic_cast<platform::Label*>(node("panel/lock_" + std::to_string(kind) + "/tag/price"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), std::to_string(GiftScene::kPrices[kind]));
    // A price above the balance gets the first colour, one the player can pay the second. The
    // comparison is strict, so a price of exactly 20 counts as payable.
    platform::Color3B expected = GiftScene::kPrices[kind] > 20 ? platform::Color3B(83, 128, 128)
                                                                  : platform::Color3B(253, 150, 66);
    EXPECT_EQ(price->getColor(), expected) << kind;
  }
  EXPECT_EQ(gifts()->get_counter()->getString(), "20");
}

TEST_F(GiftSceneTest, PricesStayOnTheirTagsAndTheCounterEndsBeforeItsCoin) {
  open_with(1234);
  for (unsigned kind = 0; kind < kPresentsKindCount; ++kind) {
    platform::Node* tag = node("panel/lock_" + std::to_string(kind) + "/tag");
    ASSERT_NE(tag, nullptr);
    // The box is measured in the tag's own coordinates, so it can be compared with shares of the
    // tag's width. The text must keep between 25% and 95% of it.
    platform::Rect price = tag->getChildByName("price")->getBoundingBox();
    EXPECT_GE(price.getMinX(), 0.25f * tag->getContentSize().width) << kind;
    EXPECT_LE(price.getMaxX(), 0.95f * tag->getContentSize().width) << kind;
  }
  EXPECT_LE(gifts()->get_counter()->getBoundingBox().getMaxX(), node("panel/counter_coin")->getBoundingBox().getMinX());
}

TEST_F(GiftSceneTest, TheCounterShrinksForLongAmountsAndKeepsItsScaleForShortOnes) {
  struct Case {
    unsigned coins;
    float share;
  };
  start();
  // The share follows the number of digits: full size for four, 0.7 for five and six, 0.5 for
  // seven and eight, 0.35 for nine. It is taken from the base scale, so the check does not depend
  // on the device.
  for (Case c : {Case{1234, 1.0f}, Case{12345, 0.7f}, Case{123456, 0.7f}, Case{1234567, 0.5f}, Case{12345678, 0.5f},
                 Case{123456789, 0.35f}}) {
    store().updateGetonAmnt(c.coins);
    open(GE_GIFT_SCENE);
    EXPECT_FLOAT_EQ(gifts()->get_counter()->getScale(), c.share * gifts()->get_counter_base_scale()) << c.coins;
    // Each amount needs a newly built screen, since the scale is chosen when the screen is built.
    get_scene_manager()->SwitchSceneBack();
  }
  store().updateGetonAmnt(12345);
  open(GE_GIFT_SCENE);
  // The screen was built for 12345 and therefore shows the counter at 0.7. Buying the clock leaves
  // 1014 - 15 = 999: the text follows, but the scale stays at 0.7 although the number is now
  // short.
  store().updateGetonAmnt(1014);
  tap_cell(pk_clock);
  tap_dialog_button("Yes");
  EXPECT_EQ(gifts()->get_counter()->getString(), "999");
  EXPECT_FLOAT_EQ(gifts()->get_counter()->getScale(), 0.7f * gifts()->get_counter_base_scale());
}

TEST_F(GiftSceneTest, TheCellsFadeInOneAfterAnotherAndTheLocksShowAtOnce) {
  open_with(0);
  // The fade runs on the cell's "content" child, not on the cell, whose own opacity tells on from
  // off. That is why other tests can read a cell's opacity without waiting for the fade.
  platform::Node* first = node("panel/cell_0/content");
  platform::Node* last = node("panel/cell_14/content");
  ASSERT_TRUE(first && last);
  EXPECT_EQ(last->getOpacity(), 0);
  EXPECT_TRUE(locked(pk_super_blitz));
  // The lock has its own opacity from the first frame and takes no part in the fade.
  EXPECT_EQ(gifts()->get_lock(pk_super_blitz)->getOpacity(), 150);
  advance(0.5f);
  EXPECT_GT(first->getOpacity(), 0);
  // After 0.5 s the first cell has begun while the last has not, which shows that they start in
  // turn. By 4 s both are opaque.
  EXPECT_EQ(last->getOpacity(), 0);
  advance(3.5f);
  EXPECT_EQ(first->getOpacity(), 255);
  EXPECT_EQ(last->getOpacity(), 255);
}

TEST_F(GiftSceneTest, TheBackButtonReturnsToTheMenu) {
  open_with(0);
  // Taps the button on the screen itself; the back key is a separate way out.
  tap("top_left/back");
  EXPECT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
}

}  // namespace
}  // namespace bonus_test
