// Message boxes with the built content: styled text, the framed box, the two
// dialogs, and showing them modally over a game screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "message_box_test_env.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/scene/draw_node.h"
#include "support/node_paths.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/game_message_box.h"
#include "ui/large_screen.h"
#include "ui/rich_label.h"
#include "ui/sprite_with_hue.h"

namespace {

using message_box_test::DialogScene;
using platform::Color3B;
using platform::Color4B;
using platform::Node;
using platform::Vec2;

const Color4B kYellow(254, 184, 1, 255);

// Both helpers look their object up on each call, so the tests keep no pointer across the reset in
// SetUp.
platform::Director& director() { return *platform::Director::getInstance(); }
platform::EventDispatcher& events() { return *director().getEventDispatcher(); }

// Only direct children are searched, in child order, and classes derived from T match too. A
// dialog's message can therefore be counted without the labels that sit on its buttons.
template <class T>
std::vector<T*> children_of(const Node* parent) {
  std::vector<T*> found;
  for (Node* child : parent->getChildren())
    if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
  return found;
}

using node_paths::world_centre;

class MessageBoxTest : public ::testing::Test {
 protected:
  // The locale is process-wide, so the old one is saved here and put back in TearDown. English is
  // fixed because the tests compare button texts such as "OK" and "Yes".
  void SetUp() override {
    director().reset();
    saved_locale_ = ge_cur_locale;
    ge_cur_locale = GE_LOCALE_EN;
    ASSERT_TRUE(env_.loaded);
    parent_ = Node::create();
    parent_->setContentSize({1000, 2000});
    parent_->retain();
  }
  void TearDown() override {
    parent_->release();
    ge_cur_locale = saved_locale_;
  }

  // As a member it is constructed before SetUp runs, which then only checks that the content was
  // loaded.
  message_box_test::Environment env_{"md"};
  Node* parent_ = nullptr;
  GameLocales saved_locale_ = GE_LOCALE_RU;
};

TEST_F(MessageBoxTest, RichLabelStylesExactlyTheLettersOfItsRuns) {
  node_area area(parent_, 0.5f, 0.5f, 0.9f, 0.3f);
  // A run the font has no letter for (cut to U+F600) sits before the styled one.
  platform::Label* label = add_rich_label(
      parent_, {{U"Угадай "}, {U"\U0001F600"}, {U"слово", kYellow, 1.2f}, {U" now"}}, Color4B::WHITE, area, 3);
  ASSERT_NE(label, nullptr);
  // The runs have 7, 1, 5 and 4 characters. The missing letter still takes up an index, so the
  // styled run covers 8 to 12; if it were left out of the count, the style would land one letter
  // off.
  EXPECT_EQ(label->getStringLength(), 17u);
  for (size_t i = 0; i < label->getStringLength(); ++i) {
    platform::Sprite* letter = label->getLetter(i);
    if (i == 6 || i == 7 || i == 13) {
      // Letters without a picture have no sprite, so the null result is expected here and must not
      // be used below.
      EXPECT_EQ(letter, nullptr) << i;  // spaces and the missing letter
      continue;
    }
    ASSERT_NE(letter, nullptr) << i;
    bool styled = i >= 8 && i <= 12;
    EXPECT_EQ(letter->getColor(), styled ? kYellow.rgb() : Color3B::WHITE) << i;
    EXPECT_FLOAT_EQ(letter->getScale(), styled ? 1.2f : 1.0f) << i;
  }
}

TEST_F(MessageBoxTest, PlainRunIsACentredLabelInTheBaseColour) {
  const Color4B base(10, 20, 30, 255);
  node_area area(parent_, 0.5f, 0.4f, 0.9f, 0.3f);
  // The run's colour equals the base colour, so there is nothing to style letter by letter.
  platform::Label* label = add_rich_label(parent_, {{U"Hello there", base}}, base, area, 2);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "Hello there");
  EXPECT_EQ(label->getColor(), base.rgb());
  EXPECT_EQ(label->getAlignment(), platform::TextAlignment::Center);
  EXPECT_EQ(label->getPosition(), area.position);
  for (size_t i = 0; i < label->getStringLength(); ++i) {
    if (auto* letter = label->getLetter(i)) {
      // The base colour sits on the label itself, and the letters stay white at scale 1.
      EXPECT_EQ(letter->getColor(), Color3B::WHITE) << i;
      EXPECT_FLOAT_EQ(letter->getScale(), 1) << i;
    }
  }
}

TEST_F(MessageBoxTest, BoxBandAndFrameFollowTheBoxShape) {
  struct Case {
    float w, h, frame_h;
  };
  // The areas are given as fractions of the 1000 × 2000 parent. Only a box wider than high gets
  // the 1.08 frame, for example 200 × 1.08 = 216; the square one counts with the tall ones and
  // gets 300 × 1.04 = 312.
  for (const Case& c : {Case{400, 200, 1.08f}, Case{200, 400, 1.04f}, Case{300, 300, 1.04f}}) {
    node_area area(parent_, 0.5f, 0.5f, c.w / 1000, c.h / 2000);
    GameMessageBox* box = GameMessageBox::create(area, true, platform::Color4F::WHITE);
    ASSERT_NE(box, nullptr);
    platform::Rect band = box->get_top_rectangle();
    // The origin holds the band's centre and not its corner. A height of 0.3 around 0.85 therefore
    // covers the box from 0.7 of its height up to the top.
    EXPECT_EQ(band.origin, Vec2(c.w / 2, 0.85f * c.h));
    EXPECT_FLOAT_EQ(band.size.width, c.w);
    EXPECT_FLOAT_EQ(band.size.height, 0.3f * c.h);
    auto frames = children_of<NinePatchWithHue>(box);
    ASSERT_EQ(frames.size(), 1u);
    platform::Rect covered = frames[0]->getBoundingBox();
    EXPECT_NEAR(covered.size.width, 1.06f * c.w, 0.01f) << c.w;
    EXPECT_NEAR(covered.size.height, c.frame_h * c.h, 0.01f) << c.w;
    // The frame is centred slightly off the box's middle, by 0.002 of the width and 0.001 of the
    // height.
    EXPECT_NEAR(covered.getMidX(), 0.502f * c.w, 0.01f);
    EXPECT_NEAR(covered.getMidY(), 0.501f * c.h, 0.01f);
  }
}

TEST_F(MessageBoxTest, FrameTakesTheDesignsTint) {
  struct Case {
    int stored;
    float hue, coeff;
  };
  for (const Case& c : {Case{2, 1.8f, 0.6f}, Case{0, 4.3f, 0.8f}, Case{4, 0, 1}, Case{7, 0, 1}, Case{-1, 0, 1}}) {
    // The stored design is set before the box is created, and a new box is made for each value.
    // Designs 4, 7 and -1 share hue 0 and coefficient 1.
    env_.store->design = c.stored;
    GameMessageBox* box =
        GameMessageBox::create(node_area(parent_, 0.5f, 0.5f, 0.5f, 0.2f), false, platform::Color4F::WHITE);
    auto frames = children_of<NinePatchWithHue>(box);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_FLOAT_EQ(frames[0]->hue, c.hue) << c.stored;
    EXPECT_FLOAT_EQ(frames[0]->coeff, c.coeff) << c.stored;
  }
}

TEST_F(MessageBoxTest, DialogOkLaysOutBandIconButtonAndMessage) {
  node_area area(parent_, 0.5f, 0.6f, 0.86f, 0.7f);
  // The 0.7 is height over width: in the 860 × 1400 area the width is the limit, which gives 860 ×
  // 602. The positions below are fractions of that result and not of the area.
  Dialog_OK* dialog = Dialog_OK::create_dialog(area, "info_icon.png", {{U"Read this"}}, 0.7f, 2, {});
  ASSERT_NE(dialog, nullptr);
  EXPECT_FLOAT_EQ(dialog->getContentSize().width, 860);
  EXPECT_FLOAT_EQ(dialog->getContentSize().height, 602);
  EXPECT_EQ(dialog->getPosition(), area.position);

  // Buttons are the only draw nodes directly on the dialog, so their type is enough to find them.
  auto buttons = children_of<platform::DrawNode>(dialog);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(dialog->getName(), "Dialog_OK");
  EXPECT_EQ(buttons[0]->getName(), "ok");
  platform::Rect button = buttons[0]->getBoundingBox();
  EXPECT_NEAR(button.getMidX(), 430, 0.01f);
  EXPECT_NEAR(button.getMidY(), 0.13f * 602, 0.01f);
  // The button is 301 wide, and its height of 96.32 comes from its own width and not from the
  // dialog's height. A dialog of another shape keeps the button's proportions.
  EXPECT_NEAR(button.size.width, 0.35f * 860, 0.01f);
  EXPECT_NEAR(button.size.height, 0.32f * 0.35f * 860, 0.01f);
  auto button_labels = children_of<platform::Label>(buttons[0]);
  ASSERT_EQ(button_labels.size(), 1u);
  EXPECT_EQ(button_labels[0]->getString(), "OK");

  // Between the band and the button row: D = 0.45 H, centred 0.35 D above the row's top.
  auto messages = children_of<platform::Label>(dialog);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NEAR(messages[0]->getPositionX(), 430, 0.01f);
  // In numbers this is 153.51 + 0.35 × 270.9, about 248.3 from the bottom.
  EXPECT_NEAR(messages[0]->getPositionY(), 0.255f * 602 + 0.35f * 0.45f * 602, 0.01f);
  // The line width is in the label's unscaled units, so it is multiplied by the scale before it is
  // compared with the dialog's 860.
  EXPECT_NEAR(messages[0]->getMaxLineWidth() * messages[0]->getScale(), 0.92f * 860, 0.01f);

  platform::Sprite* icon = dialog->get_icon();
  ASSERT_NE(icon, nullptr);
  // The icon sits at the centre of the top band and takes at most half of the band's height, about
  // 90.3 of 180.6.
  EXPECT_EQ(icon->getPosition(), Vec2(430, 0.85f * 602));
  EXPECT_LE(icon->getBoundingBox().size.height, 0.15f * 602 + 0.01f);
  float scale = icon->getScale();
  // The factor applies to the scale the icon already has, so the fitted size is doubled and not
  // replaced by 2.
  dialog->increase_icon(2);
  EXPECT_FLOAT_EQ(icon->getScale(), 2 * scale);
}

TEST_F(MessageBoxTest, DialogYesNoHasNoOnTheLeftYesOnTheRightOneRowHigherThanOk) {
  // The area is lower than in the OK test, 1120 instead of 1400, but the width still decides, so
  // the dialog is again 860 × 602.
  node_area area(parent_, 0.5f, 0.6f, 0.86f, 0.56f);
  Dialog_Y_N* dialog = Dialog_Y_N::create_dialog(area, "question_icon.png", {{U"Buy it?"}}, 0.7f, 2, {}, {});
  ASSERT_NE(dialog, nullptr);
  const float w = 860, h = 602;
  ASSERT_FLOAT_EQ(dialog->getContentSize().height, h);
  auto buttons = children_of<platform::DrawNode>(dialog);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(dialog->getName(), "Dialog_Y_N");
  const struct {
    float x;
    const char* text;
    const char* name;  // the driver's tree finds the answer by it
  } expected[] = {{0.3f, "No", "no"}, {0.7f, "Yes", "yes"}};
  // Sorting by x makes the check independent of the order in which the dialog adds its buttons.
  std::sort(buttons.begin(), buttons.end(), [](Node* a, Node* b) { return a->getPositionX() < b->getPositionX(); });
  for (size_t i = 0; i < 2; ++i) {
    platform::Rect box = buttons[i]->getBoundingBox();
    // The centres are at 258 and 602. With a width of 301 the buttons end at 408.5 and begin at
    // 451.5, so they do not overlap.
    EXPECT_NEAR(box.getMidX(), expected[i].x * w, 0.01f);
    EXPECT_NEAR(box.getMidY(), 0.14f * h, 0.01f);
    EXPECT_NEAR(box.size.width, 0.35f * w, 0.01f);
    EXPECT_NEAR(box.size.height, 0.32f * 0.35f * w, 0.01f);
    EXPECT_EQ(children_of<platform::Label>(buttons[i]).at(0)->getString(), expected[i].text);
    EXPECT_EQ(buttons[i]->getName(), expected[i].name);
  }
  auto messages = children_of<platform::Label>(dialog);
  ASSERT_EQ(messages.size(), 1u);
  // The row starts 0.01 of the height above that of the OK dialog, and the message moves up by the
  // same amount.
  EXPECT_NEAR(messages[0]->getPositionY(), 0.265f * h + 0.35f * 0.45f * h, 0.01f);
}

TEST_F(MessageBoxTest, DialogWithoutItsIconStillWorks) {
  Dialog_OK* dialog =
      Dialog_OK::create_dialog(node_area(parent_, 0.5f, 0.5f, 0.8f, 0.5f), "no_such_icon.png", {}, 0.7f, 1, {});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->get_icon(), nullptr);
  // Without an icon this call has nothing to scale and must simply return.
  dialog->increase_icon(2);
}

class ModalDialogTest : public MessageBoxTest {
 protected:
  // The base part comes first, because the scene is built on the director it resets and the
  // content it checks.
  void SetUp() override {
    MessageBoxTest::SetUp();
    scene_ = env_.show_scene();
    ASSERT_NE(scene_, nullptr);
    // A button of the screen under any dialog, covering the whole screen.
    Node* below = Node::create();
    // The button reaches over the whole scene, so a tap that gets past a dialog is counted
    // wherever it lands.
    below->setContentSize(scene_->getContentSize());
    scene_->addChild(below);
    make_one_state_increasing_button(
        below, [this] { ++below_taps_; }, 1, true);
  }
  // The buttons of the dialog on the overlay, left to right.
  std::vector<platform::DrawNode*> buttons_of(Node* overlay) {
    auto dialogs = overlay->getChildren();
    // EXPECT is used because an ASSERT can only stand in a function returning void. With no dialog
    // on the overlay, the at(0) below throws instead of reading past the end.
    EXPECT_EQ(dialogs.size(), 1u);
    auto buttons = children_of<platform::DrawNode>(dialogs.at(0));
    std::sort(buttons.begin(), buttons.end(), [](Node* a, Node* b) { return a->getPositionX() < b->getPositionX(); });
    return buttons;
  }
  // Counts the effects played since the test began, as recorded by the environment's audio.
  size_t sounds() const { return env_.audio.callsOf("playEffect").size(); }

  DialogScene* scene_ = nullptr;
  int below_taps_ = 0;
};

TEST_F(ModalDialogTest, EveryTouchOutsideTheButtonsIsSwallowed) {
  int yes = 0, no = 0;
  Node* overlay = show_dialog_y_n(
      scene_, "question_icon.png", {{U"Buy it?"}}, 0.7f, 2, [&] { ++yes; }, [&] { ++no; });
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(scene_->get_dialog(), overlay);
  EXPECT_EQ(overlay->getContentSize(), scene_->getContentSize());
  EXPECT_EQ(overlay->getPosition(), Vec2(270, 480));

  Node* dialog = overlay->getChildren().at(0);
  platform::Rect box = dialog->getBoundingBox();
  // Two taps fall near opposite corners of the screen and two inside the dialog near its upper and
  // lower edge, where there is no button.
  for (Vec2 at :
       {Vec2(2, 2), Vec2(538, 958), Vec2(box.getMidX(), box.getMaxY() - 5), Vec2(box.getMidX(), box.getMinY() + 2)})
    events().injectTap(at);
  // A dialog button's action is checked after a step elsewhere in this test, so time passes here
  // too before the counters are expected to be zero.
  director().step(0.1f);
  EXPECT_EQ(below_taps_, 0);
  EXPECT_EQ(yes + no, 0);
  EXPECT_EQ(sounds(), 0u);

  auto buttons = buttons_of(overlay);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(children_of<platform::Label>(buttons[0]).at(0)->getString(), "No");
  EXPECT_EQ(children_of<platform::Label>(buttons[1]).at(0)->getString(), "Yes");
  events().injectTap(world_centre(buttons[1]));
  director().step(0.07f);
  EXPECT_EQ(yes, 1);
  // The callbacks only count and close nothing, so the dialog is still open and its other button
  // can be tapped as well.
  events().injectTap(world_centre(buttons[0]));
  director().step(0.07f);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(sounds(), 2u);
  EXPECT_EQ(below_taps_, 0);
}

TEST_F(ModalDialogTest, TheAnswerClosesTheDialogAndTheScreenReactsAgain) {
  Node* overlay =
      show_dialog_ok(scene_, "info_icon.png", U"Well done", 0.7f, 2, [this] { scene_->close_all_dialogs(); });
  ASSERT_NE(overlay, nullptr);
  auto labels = children_of<platform::Label>(overlay->getChildren().at(0));
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->getString(), "Well done");
  events().injectTap(world_centre(buttons_of(overlay).at(0)));
  director().step(0.07f);
  EXPECT_FALSE(scene_->has_openned_dialogs());
  // The closed dialog must no longer take part in touches: the next tap falls outside its buttons
  // and has to reach the screen's own button.
  director().step(0.1f);
  events().injectTap({2, 2});
  EXPECT_EQ(below_taps_, 1);
}

TEST_F(ModalDialogTest, TypedTextStopsAtTheDialogAndTheBackKeyStillClosesIt) {
  int typed = 0;
  auto* typing = platform::KeyboardListener::create();
  typing->onTextInput = [&](const std::string&) { ++typed; };
  // The listener hangs on the scene and not on the overlay, so it outlives the dialog and can
  // receive the second text.
  events().addEventListenerWithSceneGraphPriority(typing, scene_);
  ASSERT_NE(show_dialog_ok(scene_, "info_icon.png", U"One", 0.7f, 1, {}), nullptr);
  events().injectTextInput("a");
  EXPECT_EQ(typed, 0);
  // The dialog holds back text but not this key, which closes it; after that the text "b" gets
  // through.
  events().injectKeyReleased(platform::kKeyBack);
  EXPECT_FALSE(scene_->has_openned_dialogs());
  events().injectTextInput("b");
  EXPECT_EQ(typed, 1);
}

TEST_F(ModalDialogTest, ASecondDialogReplacesTheFirstAndBackClosesIt) {
  // The reference keeps the first overlay alive after it is replaced, so its parent can still be
  // asked for.
  platform::RefPtr<Node> first = show_dialog_ok(scene_, "info_icon.png", U"One", 0.7f, 1, {});
  Node* second = show_dialog_y_n(scene_, "question_icon.png", U"Two?", 0.7f, 1, {}, {});
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(second->getParent(), scene_);
  EXPECT_EQ(scene_->get_dialog(), second);
  events().injectTap({2, 2});
  EXPECT_EQ(below_taps_, 0);  // the first one's swallowing went with it; the second's holds

  // Closing the second dialog does not bring the first one back, so the scene has none left.
  events().injectKeyReleased(platform::kKeyBack);
  EXPECT_FALSE(scene_->has_openned_dialogs());
  events().injectTap({2, 2});
  EXPECT_EQ(below_taps_, 1);

  EXPECT_EQ(show_dialog_ok(nullptr, "info_icon.png", U"Nowhere", 0.7f, 1, {}), nullptr);
}

TEST_F(ModalDialogTest, DialogsOfTheirOwnFollowTheSameProcedure) {
  // Which place applies was decided once for this process.
  const modal_place normal{0.5f, 0.55f, 0.9f, 0.7f}, large{0.5f, 0.55f, 0.64f, 0.48f};
  const modal_place& used = is_large_screen() ? large : normal;
  Node* made = nullptr;
  // The callback receives the area worked out from the chosen place and only creates and sizes its
  // node. Attaching it to the overlay is left to show_modal_dialog, as the parent check below
  // shows.
  Node* overlay = show_modal_dialog(scene_, Color4B(0, 0, 0, 241), normal, large, [&](const node_area& area) {
    made = Node::create();
    fit_area_with_aspect(made, area, 0.9f);
    return made;
  });
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(scene_->get_dialog(), overlay);
  EXPECT_EQ(made->getParent(), overlay);
  const platform::Size& screen = scene_->getContentSize();
  EXPECT_EQ(made->getPosition(), Vec2(used.x * screen.width, used.y * screen.height));
  // The larger of the two ratios being 1 means that the dialog touches its area in one direction
  // and stays inside it in the other, whichever place was chosen.
  EXPECT_FLOAT_EQ(std::max(made->getContentSize().width / (used.w * screen.width),
                           made->getContentSize().height / (used.h * screen.height)),
                  1);
  events().injectTap({2, 2});
  EXPECT_EQ(below_taps_, 0);

  // A dialog that cannot be made leaves no overlay behind.
  EXPECT_EQ(show_modal_dialog(scene_, Color4B(0, 0, 0, 241), normal, large, [](const node_area&) { return nullptr; }),
            nullptr);
  // The earlier dialog is gone as well: a failed attempt still closes what was open before.
  EXPECT_FALSE(scene_->has_openned_dialogs());
  events().injectTap({2, 2});
  EXPECT_EQ(below_taps_, 1);

  // An overlay of its own, not the scene's dialog, swallows the same way.
  Node* own = Node::create();
  scene_->addChild(own);
  // This node was given no size, yet the tap is held back, so the swallowing does not depend on
  // the node's bounds.
  swallow_touches_below(own);
  events().injectTap({2, 2});
  EXPECT_EQ(below_taps_, 1);
}

TEST_F(ModalDialogTest, NoTextGivesAnEmptyMessage) {
  // The typed pointer selects the overload that takes plain text, which a bare nullptr would not
  // make clear.
  const char32_t* none = nullptr;
  // The braces are evaluated from left to right before the first pass, so the second dialog has
  // already replaced the first when the loop reads the first one's label.
  for (Node* overlay : {show_dialog_ok(scene_, "info_icon.png", none, 0.7f, 1, {}),
                        show_dialog_y_n(scene_, "question_icon.png", none, 0.7f, 1, {}, {})}) {
    ASSERT_NE(overlay, nullptr);
    auto labels = children_of<platform::Label>(overlay->getChildren().at(0));
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "");
  }
}

}  // namespace
