// Buttons driven as a player drives them: touches injected at points, the
// director stepped by hand, the sound read back from the recording engine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "managers/game_sound_manager.h"
#include "base/registry.h"
#include "platform/audio/recording_audio_engine.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/ref_ptr.h"
#include "platform/events/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "ui/buttons.h"

namespace {

using platform::Color3B;
using platform::Color4B;
using platform::Node;
using platform::Rect;
using platform::Vec2;

constexpr unsigned kPressedSound = 1;
// Also the button's position. With the anchor in its middle, a 100 x 50 box reaches 50 to each
// side and 25 up and down from here.
const Vec2 kInside(250, 325);  // the button covers (200, 300) to (300, 350)
const Vec2 kOutside(400, 600);

platform::Director& director() { return *platform::Director::getInstance(); }
platform::EventDispatcher& events() { return *director().getEventDispatcher(); }

class ButtonTest : public ::testing::Test {
 protected:
  // Builds the scene from back to front: behind_ goes in before panel_, so a button on the panel
  // is offered a touch first and the catcher counts what the button declines. No listener is put
  // on button_ here; each test attaches its own.
  void SetUp() override {
    director().reset();
    platform::AudioEngine::setCurrent(&audio_);
    sounds_ = GameSoundManager::create();
    g_soundManager = sounds_.get();
    auto* scene = platform::Scene::create();
    director().runWithScene(scene);
    // Behind everything: counts the touches the buttons let through.
    behind_ = Node::create();
    scene->addChild(behind_);
    auto* catcher = platform::TouchListener::create();
    // The comma expression counts the touch and then returns true to claim it. The position is not
    // looked at, so a touch anywhere on the screen counts.
    catcher->onTouchBegan = [this](platform::Touch*) { return ++passed_through_, true; };
    events().addEventListenerWithSceneGraphPriority(catcher, behind_);
    panel_ = Node::create();
    panel_->setContentSize({540, 960});
    scene->addChild(panel_);
    button_ = Node::create();
    button_->setContentSize({100, 50});
    button_->setAnchorPoint({0.5f, 0.5f});
    button_->setPosition(kInside);
    panel_->addChild(button_);
    second_ = Node::create();
    button_->addChild(second_);
    // A step of no time, so the tests start their own timing from zero.
    director().step(0);
  }
  // Undoes SetUp in an order that leaves no dangling pointer: the scene goes first, the global is
  // cleared before sounds_ lets go of the manager, and the pool is emptied last.
  void TearDown() override {
    director().reset();
    g_soundManager = nullptr;
    sounds_.reset();
    platform::AudioEngine::setCurrent(nullptr);
    platform::AutoreleasePool::current().clear();
  }

  // A clean scene for the next case of a table.
  void fresh() {
    // Both calls are virtual, so in TextLinkTest this rebuilds the link as well. The counters and
    // the audio record need resetting by hand because one fixture object serves all rows of a
    // table. Node pointers taken before this call are stale after it.
    TearDown();
    clicks_ = passed_through_ = 0;
    sound_before_click_ = false;
    audio_.clear();
    SetUp();
  }

  // The action: counts its runs and checks the sound came first.
  ButtonListener::Action counting() {
    // The returned action captures the fixture, so it must not run after the fixture is gone.
    return [this] {
      ++clicks_;
      // On click n there must already be n effects on record. Were the sound played after the
      // action, the first click would find 0 instead of 1. The flag holds the result of the latest
      // click.
      sound_before_click_ = audio_.callsOf("playEffect").size() == static_cast<size_t>(clicks_);
    };
  }
  size_t effects_played() const { return audio_.callsOf("playEffect").size(); }

  platform::RecordingAudioEngine audio_;
  platform::RefPtr<GameSoundManager> sounds_;
  // The nodes are plain pointers kept alive by the scene tree, and SetUp assigns them anew each
  // time.
  Node* behind_ = nullptr;
  Node* panel_ = nullptr;
  Node* button_ = nullptr;
  Node* second_ = nullptr;
  int clicks_ = 0;
  int passed_through_ = 0;
  bool sound_before_click_ = false;
};

enum class Kind { bounce, pressed, toggle };

// One entry point for the three button factories, so a table row can name its kind. The second
// node is ignored for bounce, and an empty enabled or hit function stands for the factory's
// default behaviour.
ButtonListener* make(Kind kind, Node* node, Node* second, ButtonListener::Action action, bool call_on_touch,
                     ButtonListener::EnabledTest enabled = {}, ButtonListener::HitRect hit = {}) {
  switch (kind) {
    case Kind::bounce:
      return make_one_state_increasing_button(node, std::move(action), kPressedSound, call_on_touch, enabled, hit);
    case Kind::pressed:
      return make_one_state_button(node, second, std::move(action), kPressedSound, call_on_touch, enabled, hit);
    case Kind::toggle:
      return make_two_state_button(node, second, std::move(action), kPressedSound, call_on_touch, enabled, hit);
  }
  // Reached only by a value outside the three enumerators, as each of them returns above.
  return nullptr;
}

TEST_F(ButtonTest, ActionRunsAtTouchDownOrWhenTheFeedbackEnds) {
  struct Case {
    Kind kind;
    bool call_on_touch;
    // Zero marks the rows whose action runs during the touch itself, with no step in between.
    float delay;  // after touch-down
  };
  const Case cases[] = {{Kind::bounce, false, 0.06f}, {Kind::pressed, false, 0.05f}, {Kind::toggle, false, 0.05f},
                        {Kind::bounce, true, 0},      {Kind::pressed, true, 0},      {Kind::toggle, true, 0}};
  for (const Case& c : cases) {
    // Tens give the kind and units the flag: a toggle that acts on touch is traced as 21.
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.call_on_touch);
    fresh();
    ASSERT_TRUE(make(c.kind, button_, c.kind == Kind::bounce ? nullptr : second_, counting(), c.call_on_touch));
    events().injectTouchBegan(kInside);
    // The button claimed the touch, so the catcher behind it saw nothing.
    EXPECT_EQ(passed_through_, 0);
    if (c.delay > 0) {
      EXPECT_EQ(clicks_, 0);
      // Brackets the delay instead of hitting it exactly, which keeps float rounding out of the
      // result. For bounce the clock stands at 0.055 s here and at 0.065 s after the next step,
      // either side of 0.06 s.
      director().step(c.delay - 0.005f);
      EXPECT_EQ(clicks_, 0);
      EXPECT_EQ(effects_played(), 0u);  // the sound goes with the action
      director().step(0.01f);
    } else {
      EXPECT_FLOAT_EQ(button_->getScale(), 1);  // before any feedback
    }
    EXPECT_EQ(clicks_, 1);
    EXPECT_TRUE(sound_before_click_);
    ASSERT_EQ(effects_played(), 1u);
    EXPECT_EQ(audio_.calls().back().file, "sound/pressed.mp3");
    events().injectTouchEnded(kInside);
    // Lets any feedback still running finish, so a second run of the action after the release
    // would show up as a count of 2.
    director().step(0.2f);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(passed_through_, 0);
  }
}

TEST_F(ButtonTest, BounceGrowsFromTheScaleAtSetUpAndReturnsToIt) {
  // Set before the listener is made, because the scale found at that moment becomes the base of
  // the bounce.
  button_->setScale(2);
  make_one_state_increasing_button(button_, counting(), kPressedSound, false);
  events().injectTap(kInside);
  director().step(0.03f);
  // Halfway through the 0.06 s bounce the scale peaks at 1.2 times the base: 2 x 1.2 = 2.4. Growth
  // by a fixed 0.2 would give 2.2.
  EXPECT_NEAR(button_->getScale(), 2.4f, 1e-4);
  // A second tap mid-bounce: both sequences end at the base scale.
  events().injectTap(kInside);
  // The first bounce ends with this step and the second 0.03 s later, within the next one. A base
  // read at the second tap would be 2.4, and the button would stay too large.
  director().step(0.03f);
  director().step(0.06f);
  EXPECT_FLOAT_EQ(button_->getScale(), 2);
  EXPECT_EQ(clicks_, 2);
}

TEST_F(ButtonTest, PressedImageShowsForAMomentAndToggleFlips) {
  make_one_state_button(button_, second_, counting(), kPressedSound, false);
  EXPECT_FALSE(second_->isVisible());  // hidden at creation
  events().injectTap(kInside);
  EXPECT_TRUE(second_->isVisible());
  director().step(0.06f);
  EXPECT_FALSE(second_->isVisible());

  Node* other = Node::create();
  Node* toggle = Node::create();
  toggle->setContentSize({40, 40});
  // Well away from button_, so the taps at (20, 20) concern this toggle alone.
  toggle->setPosition(10, 10);
  panel_->addChild(toggle);
  panel_->addChild(other);
  // Starts as true so that the false expected below can only come from the action having run.
  bool seen_by_action = true;
  make_two_state_button(
      toggle, other, [&] { seen_by_action = other->isVisible(); }, kPressedSound, false);
  EXPECT_TRUE(other->isVisible());  // left to the caller
  events().injectTap({20, 20});
  // Checked before any step: the image flips at the touch, while the action waits for its delay.
  EXPECT_FALSE(other->isVisible());
  director().step(0.06f);
  EXPECT_FALSE(seen_by_action);  // the action reads the new state
  events().injectTap({20, 20});
  EXPECT_TRUE(other->isVisible());
}

TEST_F(ButtonTest, WhoReactsAndWhoLetsTheTouchPass) {
  struct Case {
    const char* name;
    // Runs after fresh() and before the button is made. It reads the fixture's node pointers when
    // called, so it acts on the rebuilt nodes.
    std::function<void()> arrange;
    Kind kind;
    bool enabled;
    Vec2 at;
    bool reacts;
  };
  const Case cases[] = {
      {"inside", [] {}, Kind::bounce, true, kInside, true},
      {"edge counts as inside", [] {}, Kind::bounce, true, {300, 350}, true},
      {"outside", [] {}, Kind::bounce, true, kOutside, false},
      {"disabled", [] {}, Kind::bounce, false, kInside, false},
      {"hidden", [this] { button_->setVisible(false); }, Kind::bounce, true, kInside, false},
      {"hidden parent", [this] { panel_->setVisible(false); }, Kind::bounce, true, kInside, false},
      {"hidden, second image shown", [this] { button_->setVisible(false); }, Kind::toggle, true, kInside, true},
      {"hidden, second image hidden", [this] { button_->setVisible(false), second_->setVisible(false); }, Kind::toggle,
       true, kInside, false},
      {"the second image's box is not the hit area",
       [this] {
         // The second image now spans the whole screen and is visible, yet a tap at kOutside must
         // still pass: its visibility matters, its size does not.
         button_->setVisible(false), second_->setContentSize({540, 960});
       },
       Kind::toggle, true, kOutside, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    c.arrange();
    // The action is asked for at touch-down, so the counts can be read straight after the tap
    // without stepping the director.
    make(c.kind, button_, c.kind == Kind::bounce ? nullptr : second_, counting(), true, [&c] { return c.enabled; });
    events().injectTap(c.at);
    EXPECT_EQ(clicks_, c.reacts ? 1 : 0);
    EXPECT_EQ(effects_played(), c.reacts ? 1u : 0u);
    // Each tap goes to exactly one taker, either the button or the catcher behind it.
    EXPECT_EQ(passed_through_, c.reacts ? 0 : 1);
  }
}

TEST_F(ButtonTest, OnlyTheDirectParentsVisibilityCounts) {
  // panel (hidden) > holder (visible) > button
  Node* holder = Node::create();
  // Sits at the panel's origin, so the button keeps its place on the screen and kInside still hits
  // it.
  holder->setContentSize({540, 960});
  // Holds a reference while the button has no parent; without it the removal could destroy the
  // node before it is added again.
  platform::RefPtr<Node> keep(button_);
  button_->removeFromParent(false);
  holder->addChild(button_);
  panel_->addChild(holder);
  panel_->setVisible(false);
  make_one_state_increasing_button(button_, counting(), kPressedSound, true);
  events().injectTap(kInside);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, HitRectWidensTheAreaInTheParentsCoordinates) {
  panel_->setPosition(1000, 0);  // a parent that is not at the origin
  // The box arrives in the parent's coordinates, as x 200 to 300, and is widened to 100 to 400.
  // With the panel at 1000, a tap at 1110 is 110 to the parent and hits, while 1090 is 90 and
  // misses.
  make_one_state_increasing_button(button_, counting(), kPressedSound, true, {}, [](const Rect& box) {
    return Rect(box.origin.x - box.size.width, box.origin.y, 3 * box.size.width, box.size.height);
  });
  events().injectTap({1000 + 110, 310});
  EXPECT_EQ(clicks_, 1);
  events().injectTap({1000 + 90, 310});
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(passed_through_, 1);
}

TEST_F(ButtonTest, ReleasingTheFingerElsewhereDoesNotCancel) {
  make_one_state_increasing_button(button_, counting(), kPressedSound, false);
  events().injectTouchBegan(kInside);
  // The finger leaves the button while the action is still pending; the 0.07 s step below takes it
  // past the 0.06 s delay.
  events().injectTouchMoved(kOutside);
  events().injectTouchEnded(kOutside);
  director().step(0.07f);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, ListenerGoesWithItsNode) {
  make_one_state_increasing_button(button_, counting(), kPressedSound, true);
  // The catcher's listener is in this count too, so the check below looks at the difference and
  // not at zero.
  size_t with_button = events().getListenerCount();
  button_->removeFromParent(true);
  EXPECT_EQ(events().getListenerCount(), with_button - 1);
  events().injectTap(kInside);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(make_one_state_increasing_button(nullptr, counting(), kPressedSound, true), nullptr);
}

TEST_F(ButtonTest, AnActionThatRemovesItsButtonLetsItGo) {
  struct Watched : Node {
    // The flag belongs to the test and is written by the destructor, so it has to outlive the
    // node.
    explicit Watched(bool& gone_) : gone(gone_) {}
    ~Watched() override { gone = true; }
    bool& gone;
  };
  bool gone = false;
  // The lambda below captures this plain pointer, not a counted reference. Otherwise the action
  // itself would keep the node alive and gone would stay false.
  auto* watched = new Watched(gone);
  watched->autorelease();
  watched->setContentSize({100, 50});
  watched->setPosition(200, 300);
  panel_->addChild(watched);
  make_one_state_increasing_button(
      watched, [watched] { watched->removeFromParent(true); }, kPressedSound, true);
  events().injectTap(kInside);
  // The node is removed from inside its own listener's callback. Once the step has let the
  // feedback and pending releases finish, no reference may be left, or the destructor will not
  // have run.
  director().step(0.1f);
  EXPECT_TRUE(gone);
}

class TextLinkTest : public ButtonTest {
 protected:
  // The base set-up comes first because the link needs panel_. The link lies exactly over button_,
  // which has no listener in these tests and so does not compete for touches.
  void SetUp() override {
    ButtonTest::SetUp();
    // A label without a font file has no letters but a box: enough here.
    link_ = new platform::Label;
    link_->autorelease();
    link_->setContentSize({100, 50});
    link_->setAnchorPoint({0.5f, 0.5f});
    link_->setPosition(kInside);
    link_->setColor(kNormal);
    panel_->addChild(link_);
  }
  static constexpr Color3B kNormal{255, 114, 0};
  static constexpr Color4B kPressed{255, 187, 0, 255};
  platform::Label* link_ = nullptr;
};

TEST_F(TextLinkTest, PressedColourWhileTouchedActionOnlyWhenLiftedOnTheLink) {
  struct Case {
    Vec2 lifted_at;
    int clicks;
  };
  for (const Case& c : {Case{kInside, 1}, Case{kOutside, 0}}) {
    fresh();
    ASSERT_TRUE(make_one_state_text_button(link_, kPressed, counting(), kPressedSound));
    events().injectTouchBegan(kInside);
    EXPECT_EQ(link_->getColor(), kPressed.rgb());
    EXPECT_EQ(clicks_, 0);
    events().injectTouchMoved(c.lifted_at);
    events().injectTouchEnded(c.lifted_at);
    // The colour comes back wherever the finger is lifted; the place decides only whether the
    // action and its sound follow.
    EXPECT_EQ(link_->getColor(), kNormal);
    EXPECT_EQ(clicks_, c.clicks);
    EXPECT_EQ(effects_played(), static_cast<size_t>(c.clicks));
    EXPECT_EQ(passed_through_, 0);
  }
}

TEST_F(TextLinkTest, ALinkInThePressedColourTurnsToTheNormalOne) {
  make_one_state_text_button(link_, kPressed, counting(), kPressedSound);
  // Changed after the listener was made, so the link already shows the pressed colour when
  // touched. The flip then goes the other way, to the colour the link had at creation.
  link_->setColor(kPressed.rgb());
  events().injectTouchBegan(kInside);
  EXPECT_EQ(link_->getColor(), kNormal);
  // A cancelled touch restores the colour like a lift outside does, and the action does not run.
  events().injectTouchCancelled();
  EXPECT_EQ(link_->getColor(), kPressed.rgb());
  EXPECT_EQ(clicks_, 0);
}

TEST_F(TextLinkTest, KeepPressedLeavesTheFlippedColourAfterATap) {
  // The true asks for the new colour to stay after a completed tap. This call only makes the
  // listener, so the test has to register it itself.
  auto* listener = TextButtonListener::create_listener(link_, kPressed, true, counting());
  events().addEventListenerWithSceneGraphPriority(listener, link_);
  events().injectTap(kInside);
  EXPECT_EQ(link_->getColor(), kPressed.rgb());
  EXPECT_EQ(clicks_, 1);
  // The touch turns the link from pressed to normal; lifting outside must undo just that flip and
  // not fall back to the normal colour.
  events().injectTouchBegan(kInside);
  events().injectTouchEnded(kOutside);
  EXPECT_EQ(link_->getColor(), kPressed.rgb());  // restored to the colour before this touch
}

TEST_F(TextLinkTest, HiddenLinkOrParentLetsTheTouchPass) {
  make_one_state_text_button(link_, kPressed, counting(), kPressedSound,
                             [](const Rect& box) { return Rect(box.origin.x - 50, box.origin.y, 150, 50); });
  // The link's box starts at x = 200 and the hit rectangle at 150, so 160 hits only because of the
  // widening.
  events().injectTap({160, 310});  // widened to the left
  EXPECT_EQ(clicks_, 1);
  link_->setVisible(false);
  events().injectTap(kInside);
  link_->setVisible(true);
  // The link itself is visible again here, so this second tap passes because of the parent alone.
  panel_->setVisible(false);
  events().injectTap(kInside);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(passed_through_, 2);
  EXPECT_EQ(link_->getColor(), kNormal);
}

}  // namespace
