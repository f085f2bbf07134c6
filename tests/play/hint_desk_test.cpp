// The hint desk: rows opened by taps, the hint buttons, rate mode, crystal
// flights, the level number and texts that must stay on their plates.
#include <gtest/gtest.h>

#include <set>

#include "game/presents_kind.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/touch_listener.h"
#include "platform/runtime/director.h"
#include "play_fixture.h"

namespace {

using platform::Node;

class HintDeskTest : public PlayTest {
 protected:
  const HintDesk::Row& row(unsigned i) const { return desk->get_row(i); }
  // A row counts as open by what the player sees, its open plate, and not by the engine's status
  // bits.
  bool open(unsigned i) const { return row(i).open_plate->isVisible(); }
  // Catches, behind everything, the touches nothing else took.
  void catch_passed_touches() {
    auto* catcher = Node::create();
    scene->addChild(catcher, -10);
    auto* listener = platform::TouchListener::create();
    // The comma counts the touch and then returns true, which claims it. The catcher sits at depth
    // -10, so it gets only what the desk let through.
    listener->onTouchBegan = [this](platform::Touch*) { return ++passed, true; };
    platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, catcher);
  }
  int passed = 0;
};

const std::vector<std::string> kAssociations = {"SOLAR", "RAYS", "DAYLIGHT", "SUMMER"};

TEST_F(HintDeskTest, ClosedRowsOpenWhenTappedAndTheEngineKeepsThem) {
  ship_words({{"SUN", kAssociations}});
  start();
  // Row 0 is open from the start, without a tap; the other three begin closed, with a crystal in
  // place of the text.
  EXPECT_TRUE(open(0));
  EXPECT_TRUE(row(0).label->isVisible());
  EXPECT_FALSE(row(0).label->getString().empty());
  for (unsigned i = 1; i < 4; ++i) {
    EXPECT_FALSE(open(i));
    EXPECT_FALSE(row(i).label->isVisible());
    EXPECT_TRUE(row(i).crystal->isVisible());
  }
  EXPECT_EQ(desk->get_level_number_label()->getString(), "1");
  clear_effects();
  tap(row(2).closed_plate);
  EXPECT_TRUE(open(2));
  EXPECT_TRUE(row(2).label->isVisible());
  EXPECT_FALSE(row(2).crystal->isVisible());
  // The opened row must be in the engine's status and in the store alike, and the two must hold
  // the same value.
  EXPECT_TRUE(GameEngine::is_hint_shown(engine().get_hints_status(), 2));
  EXPECT_EQ(store().getWordsHintState(), int(engine().get_hints_status()));
  EXPECT_EQ(effects(), std::vector<std::string>{"sound/assocication_open.mp3"});
  tap(row(2).closed_plate);  // open already: nothing
  tap(row(0).closed_plate);  // row 0 only reacts in rate mode
  EXPECT_EQ(effects().size(), 1u);
  // The four texts are the word's four associations.
  std::set<std::string> texts;
  // Rows 0 and 2 are open by now, so these two taps complete the four. The texts are compared as a
  // set because their order over the rows is not fixed.
  for (unsigned i : {1u, 3u}) tap(row(i).closed_plate);
  for (unsigned i = 0; i < 4; ++i) texts.insert(row(i).label->getString());
  EXPECT_EQ(texts, std::set<std::string>(kAssociations.begin(), kAssociations.end()));
  desk->open_hint(0);
  desk->open_hint(4);
  // The shift binds tighter than the mask, so this looks at bits 28 to 31 of the status. Only bit
  // 28 may be set after the calls for row 0 and for index 4, which is past the last row.
  EXPECT_EQ(engine().get_hints_status() >> 24 & 0xF0, 0x10u);
}

TEST_F(HintDeskTest, WhileHintsAreNotAllowedNothingReactsAndTouchesPassBelow) {
  ship_words({{"SUN", kAssociations}});
  start();
  catch_passed_touches();
  hints_allowed = false;
  tap(row(1).closed_plate);
  for (unsigned k = 0; k < 4; ++k) tap(desk->get_button(k));
  EXPECT_FALSE(open(1));
  // One touch aimed at the row and four at the buttons all reach the catcher.
  EXPECT_EQ(passed, 5);
  EXPECT_TRUE(effects().empty());
}

TEST_F(HintDeskTest, HintButtonsCallTheirFunctionsAfterTheirSound) {
  ship_words({{"SUN", kAssociations}});
  start();
  std::vector<std::string> calls;
  node_area area(scene, 0.5f, 0.5f, 0.9f, 0.44f);
  // Each callback notes its name and how many effects had played when it ran. "letter/1" therefore
  // shows that the button's sound came before its function; the other order would give "letter/0".
  auto note = [&](const char* what) { return [&calls, what, this] { calls.push_back(std::string(what) + "/" + std::to_string(effects().size())); }; };
  // The fixture's desk leaves the scene before its replacement is added, so that it cannot take
  // the taps. The new one goes into the same field, where the fixture and these checks look for
  // it.
  desk->removeFromParent();
  desk = HintDesk::create_hint_desk(area, note("letter"), note("remove"), note("skip"), [] { return true; },
                                    note("video"));
  ASSERT_TRUE(desk);
  add_node(scene, desk, ss_fit, area, true);
  clear_effects();
  for (unsigned k = 0; k < 4; ++k) tap(desk->get_button(k));
  EXPECT_EQ(calls, (std::vector<std::string>{"letter/1", "remove/2", "skip/3", "video/4"}));
  EXPECT_EQ(count_effect("sound/pressed.mp3"), 4);
  // The hit area reaches beyond the button.
  platform::Rect box = desk->get_button(0)->getBoundingBox();
  // The point lies left of and below the button's corner, by 0.3 of its width and 0.4 of its
  // height. The box is in the desk's coordinates while the tap needs a world point, hence the
  // conversion.
  platform::Vec2 beside = desk->convertToWorldSpace({box.getMinX() - 0.3f * box.size.width, box.getMinY() - 0.4f * box.size.height});
  platform::Director::getInstance()->getEventDispatcher()->injectTap(beside);
  EXPECT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls.back(), "letter/5");
}

TEST_F(HintDeskTest, RateModeMarksOpenRowsInRowOrder) {
  ship_words({{"SUN", kAssociations}});
  start();
  // Opened before rate mode begins, so there are two open rows to rate, 0 and 2, and closed ones
  // to compare them with.
  tap(row(2).closed_plate);
  hints_allowed = false;  // between words
  desk->set_rate_mode(true);
  // An open row that is not marked shows the right pointer; marking swaps it for the left one. A
  // closed row gets a grey crystal instead of its usual one.
  EXPECT_TRUE(row(0).right_pointer->isVisible());
  EXPECT_TRUE(row(2).right_pointer->isVisible());
  EXPECT_FALSE(row(1).right_pointer->isVisible());
  EXPECT_TRUE(row(1).grey_crystal->isVisible());
  EXPECT_FALSE(row(1).crystal->isVisible());
  EXPECT_FALSE(row(2).grey_crystal->isVisible());
  tap(row(1).closed_plate);  // closed: cannot be rated
  EXPECT_FALSE(open(1));
  // Row 2 is marked before row 0, yet the list below must start with row 0: it follows the rows,
  // not the taps.
  tap(row(2).closed_plate);
  tap(row(0).closed_plate);
  EXPECT_TRUE(open(0));
  EXPECT_TRUE(open(2));
  EXPECT_TRUE(row(2).bad_mark->isVisible());
  EXPECT_TRUE(row(2).left_pointer->isVisible());
  EXPECT_FALSE(row(2).right_pointer->isVisible());
  EXPECT_EQ(desk->get_bad_hints(), (std::vector<std::string>{row(0).label->getString(), row(2).label->getString()}));
  tap(row(0).closed_plate);  // unmarked again
  EXPECT_EQ(desk->get_bad_hints(), std::vector<std::string>{row(2).label->getString()});
  // Leaving rate mode forgets the marks and hides both pointers on every row.
  desk->set_rate_mode(false);
  EXPECT_TRUE(desk->get_bad_hints().empty());
  for (unsigned i = 0; i < 4; ++i) {
    EXPECT_FALSE(row(i).left_pointer->isVisible());
    EXPECT_FALSE(row(i).right_pointer->isVisible());
  }
}

TEST_F(HintDeskTest, ClosedRowsFlyTheirCrystalsOntoThePanelsCrystalIcon) {
  ship_words({{"SUN", kAssociations}});
  start();
  platform::Vec2 icon = head->get_crystal_icon_world_point();
  // The flights aim at this world point, so it is set before the first crystal is counted.
  desk->set_crystall_target_origin(icon);
  tap(row(1).closed_plate);
  clear_effects();
  // The argument counts from one: 1 is row 0, open from the start, and 5 is past the last row. The
  // result tells whether a crystal took off, which needs a row that is still closed.
  EXPECT_FALSE(desk->count_crystall(1));
  EXPECT_FALSE(desk->count_crystall(2));  // row 1 was opened during the word
  EXPECT_TRUE(desk->count_crystall(3));
  EXPECT_TRUE(desk->count_crystall(4));
  EXPECT_FALSE(desk->count_crystall(5));
  step(0.1f);
  // One sound for each of the two crystals that fly, and none for the refused calls.
  EXPECT_EQ(count_effect("sound/crystall_bip.mp3"), 2);
  step(0.3f);
  // At 0.4 in all the crystal is still in the air; by 1.0 it has landed and is hidden.
  EXPECT_TRUE(row(2).crystal->isVisible());
  EXPECT_GT(row(2).crystal->getPositionY(), row(2).area.position.y);  // on its way up
  step(0.6f);
  for (unsigned i : {2u, 3u}) {
    const Node* gem = row(i).crystal;
    EXPECT_FALSE(gem->isVisible());
    // The crystal's position is in the desk's coordinates, so it goes through world space to be
    // compared with the icon, and then into the panel's own space for the icon's box.
    platform::Vec2 landed = desk->convertToWorldSpace(gem->getPosition());
    EXPECT_NEAR(landed.x, icon.x, 0.5f);
    EXPECT_NEAR(landed.y, icon.y, 0.5f);
    EXPECT_TRUE(head->get_crystal_icon()->getBoundingBox().containsPoint(head->convertToNodeSpace(landed)));
  }
  desk->update_with_game();  // the next word puts them back
  EXPECT_TRUE(row(2).crystal->isVisible());
  EXPECT_EQ(row(2).crystal->getPosition(), row(2).area.position);
  EXPECT_EQ(row(2).crystal->getOpacity(), 255);
}

TEST_F(HintDeskTest, LongLevelNumbersShrink) {
  ship_words({{"SUN", kAssociations}});
  start();
  // Taken while the level is 1, so it is the full scale that the factors apply to.
  float base = desk->get_level_number_label()->getScale();
  // The cases stand on both sides of each step: two digits keep the full scale, three shrink to
  // 0.7 and four to 0.4.
  const std::pair<int, float> cases[] = {{99, 1.0f}, {100, 0.7f}, {999, 0.7f}, {1000, 0.4f}};
  for (auto [n, factor] : cases) {
    desk->set_level_number(n);
    EXPECT_FLOAT_EQ(desk->get_level_number_label()->getScale(), base * factor) << n;
  }
}

TEST_F(HintDeskTest, TheLongestAssociationStaysOnItsPlateInEveryRowFont) {
  // Zero stands for the font in use when nothing is switched on.
  const unsigned fonts[] = {0, pk_font_intro, pk_font_mark};
  const std::string longest[] = {"WWWWWWWWWWWWWWWW", "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", "MMMMMMMMMMMMMMMM"};
  for (unsigned font : fonts) {
    for (const std::string& text : longest) {
      SCOPED_TRACE(std::to_string(font) + " " + text);
      // All four associations are the same long text, so each row gets it whichever way they are
      // handed out.
      ship_words({{"SUN", {text, text, text, text}}});
      // The font is switched on before the start, so that the desk is built with it.
      if (font) switch_on(font);
      start();
      for (unsigned i = 1; i < 4; ++i) tap(row(i).closed_plate);
      for (unsigned i = 0; i < 4; ++i) {
        const platform::Label* label = row(i).label;
        EXPECT_EQ(label->getStringNumLines(), 1);
        platform::Rect plate = row(i).open_plate->getBoundingBox();
        platform::Rect box = label->getBoundingBox();
        // Sideways the edges themselves are compared, so a text that is narrow enough but off
        // centre fails too. Upwards only the heights are compared.
        EXPECT_GE(box.getMinX(), plate.getMinX());
        EXPECT_LE(box.getMaxX(), plate.getMaxX());
        EXPECT_LE(box.size.height, plate.size.height);
      }
      // Every round ships its own words and starts again, so the fixture is renewed in between.
      fresh();
    }
  }
}

}  // namespace
