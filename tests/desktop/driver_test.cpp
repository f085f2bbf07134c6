// The automation driver over a small screen of its own: ids, taps, time,
// keys and text, and what it answers to bad requests.
#include "desktop/automation/driver.h"

#include <rapidjson/document.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/autorelease_pool.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/events/touch_listener.h"
#include "platform/render/null_renderer.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "plugins/local/unlock_banner.h"
#include "plugins/local/video_overlay.h"

namespace desktop {
namespace {

using platform::Node;

platform::Director& director() { return *platform::Director::getInstance(); }

// The checks are EXPECT and not ASSERT because ASSERT can return only from a void function. A
// broken answer is therefore reported and still handed back to the test.
rapidjson::Document parse(const std::string& answer) {
  rapidjson::Document doc;
  doc.Parse(answer.c_str());
  EXPECT_FALSE(doc.HasParseError()) << answer;
  EXPECT_TRUE(doc.IsObject()) << answer;
  return doc;
}

// A 100 x 200 design; the screen holds a 20 x 20 button at (10, 10) from
// the bottom left, two stars, an unnamed node, a hidden panel with a child,
// a node off the screen, a label, and a text listener.
class DriverTest : public ::testing::Test {
 protected:
  // The size and the frame interval are set before the scene runs. 0.25 is exact in binary, so
  // whole steps add up without rounding: 2 seconds are 8 steps, and times can be compared exactly.
  void SetUp() override {
    director().reset();
    director().setDesignResolutionSize(platform::Size(100, 200));
    director().setAnimationInterval(0.25f);
    auto* wrapper = platform::Scene::create();
    screen = Node::create();
    screen->setName("TestScreen");
    screen->setContentSize(platform::Size(100, 200));
    wrapper->addChild(screen);
    button = child("play", 10, 10, 20, 20);
    auto* touches = platform::TouchListener::create();
    touches->setSwallowTouches(true);
    // The box is in the screen's coordinates and the touch in the design's; they agree because the
    // screen stays at the origin. Returning false leaves the touch unclaimed, returning true makes
    // the button its taker.
    touches->onTouchBegan = [this](platform::Touch* t) {
      if (!button->getBoundingBox().containsPoint(t->getLocation())) return false;
      ++taps;
      return true;
    };
    events().addEventListenerWithSceneGraphPriority(touches, button);
    child("star", 50, 50, 4, 4);
    child("star", 60, 50, 4, 4);
    // The fourth child, index 3, which is where the id #3 comes from.
    child("", 0, 0, 1, 1);
    Node* panel = child("panel", 0, 100, 50, 50);
    // Only the panel's own flag is cleared; inner keeps its default and is hidden through its
    // parent alone.
    panel->setVisible(false);
    Node* inner = Node::create();
    inner->setName("inner");
    panel->addChild(inner);
    child("far", 500, 10, 10, 10);
    // Added last so that its id, when the font loads, simply goes at the end of the expected list.
    // If loading fails, label stays null and the checks on it are skipped.
    label = platform::Label::createWithBitmapFont(std::string(STARLOOM_FIXTURES_DIR) + "/io/tiny.fnt", "Hi");
    if (label) {
      label->setName("title");
      screen->addChild(label);
    }
    auto* keys = platform::KeyboardListener::create();
    keys->onTextInput = [this](const std::string& text) { heard.push_back("text " + text); };
    keys->onKeyReleased = [this](platform::KeyCode key) { heard.push_back("key " + std::to_string(key)); };
    events().addEventListenerWithSceneGraphPriority(keys, screen);
    director().runWithScene(wrapper);
  }
  // The listeners capture this fixture, so the scene is let go here, while the fixture still
  // exists; the pool is cleared after that.
  void TearDown() override {
    director().reset();
    platform::AutoreleasePool::current().clear();
  }

  static platform::EventDispatcher& events() { return *director().getEventDispatcher(); }
  Node* child(const std::string& name, float x, float y, float w, float h) {
    Node* node = Node::create();
    node->setName(name);
    node->setPosition(x, y);
    node->setContentSize(platform::Size(w, h));
    screen->addChild(node);
    return node;
  }
  rapidjson::Document ask(const std::string& line) { return parse(driver.handle(line)); }
  // The record of `id` in a tree answer; a null value when it is not there.
  static const rapidjson::Value& record(const rapidjson::Document& tree, const std::string& id) {
    // Static, as a reference to it leaves the function. It is a JSON null, so IsObject() on it is
    // false.
    static const rapidjson::Value none;
    for (const auto& node : tree["nodes"].GetArray()) {
      if (id == node["id"].GetString()) return node;
    }
    return none;
  }

  Node* screen = nullptr;
  Node* button = nullptr;
  platform::Label* label = nullptr;
  int taps = 0;
  std::vector<std::string> heard;
  AutomationDriver driver{{}};
};

TEST_F(DriverTest, TheTreeNamesEveryNodeByItsPath) {
  auto tree = ask(R"({"cmd":"tree"})");
  ASSERT_TRUE(tree["ok"].GetBool());
  EXPECT_EQ(tree["size"]["w"].GetDouble(), 100);
  std::vector<std::string> ids;
  for (const auto& node : tree["nodes"].GetArray()) ids.push_back(node["id"].GetString());
  // The list is compared whole, so order counts too: a parent comes before its children, and inner
  // follows panel before far is reached. A repeated name gets a number from its second use on,
  // star and then star[1]; an empty name gives the child index.
  std::vector<std::string> expected = {"TestScreen",       "TestScreen/play", "TestScreen/star",
                                       "TestScreen/star[1]", "TestScreen/#3",   "TestScreen/panel",
                                       "TestScreen/panel/inner", "TestScreen/far"};
  if (label) expected.push_back("TestScreen/title");
  EXPECT_EQ(ids, expected);

  const auto& play = record(tree, "TestScreen/play");
  ASSERT_TRUE(play.IsObject());
  EXPECT_TRUE(play["visible"].GetBool());
  // 20 x 20 at (10, 10) from the bottom left: from the top, y = 200 - 30.
  EXPECT_EQ(play["bounds"]["x"].GetDouble(), 10);
  EXPECT_EQ(play["bounds"]["y"].GetDouble(), 170);
  EXPECT_EQ(play["bounds"]["w"].GetDouble(), 20);
  // Fractions are of the design size, here too from the top: 170 / 200 = 0.85.
  EXPECT_NEAR(play["fraction"]["y"].GetDouble(), 0.85, 1e-6);
  EXPECT_FALSE(record(tree, "TestScreen/panel/inner")["visible"].GetBool());  // its parent is hidden
  // A backdrop at z -1 is drawn before the screen that holds it.
  Node* backdrop = Node::create();
  backdrop->setName("backdrop");
  screen->addChild(backdrop, -1);
  // Assigning a new answer ends the one `play` refers into, so records are looked up afresh from
  // here.
  tree = ask(R"({"cmd":"tree"})");
  EXPECT_LT(record(tree, "TestScreen/backdrop")["order"].GetInt(), record(tree, "TestScreen")["order"].GetInt());
  EXPECT_EQ(record(tree, "TestScreen/backdrop")["z"].GetInt(), -1);
  if (label) {
    EXPECT_EQ(std::string(record(tree, "TestScreen/title")["role"].GetString()), "label");
    EXPECT_EQ(std::string(record(tree, "TestScreen/title")["text"].GetString()), "Hi");
  }
}

// The video overlay and the banner are added outside TestScreen, so their ids begin with their own
// names.
TEST_F(DriverTest, PlugInOverlaysStartPathsOfTheirOwn) {
  auto* video = plugins::VideoOverlay::create("rewarded", 3);
  ASSERT_TRUE(video && video->coverRunningScene());
  director().getRunningScene()->addChild(plugins::UnlockBanner::create());
  auto tree = ask(R"({"cmd":"tree"})");
  EXPECT_EQ(std::string(record(tree, "VideoOverlay")["role"].GetString()), "overlay");
  EXPECT_TRUE(record(tree, "UnlockBanner").IsObject());
  // The overlay swallows every touch: a tap on the button lands on it.
  EXPECT_EQ(std::string(ask(R"({"cmd":"tap","id":"TestScreen/play"})")["taken_by"].GetString()), "VideoOverlay");
  EXPECT_EQ(taps, 0);
}

TEST_F(DriverTest, TapsGoThroughTheDispatcherAndSayWhoTookThem) {
  auto by_id = ask(R"({"cmd":"tap","id":"TestScreen/play"})");
  EXPECT_TRUE(by_id["ok"].GetBool());
  EXPECT_EQ(std::string(by_id["taken_by"].GetString()), "TestScreen/play");
  // Request points count y from the top: 185 is 200 - 185 = 15 from the bottom, within the
  // button's 10 to 30.
  auto by_point = ask(R"({"cmd":"tap","x":15,"y":185})");  // inside the button
  EXPECT_EQ(std::string(by_point["taken_by"].GetString()), "TestScreen/play");
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(ask(R"({"cmd":"tap","x":90,"y":10})")["taken_by"].IsNull());  // nobody there
  EXPECT_EQ(director().getTotalFrames(), 0u);                              // no game time passed

  struct Case {
    const char* request;
    const char* says;
  } refused[] = {
      {R"({"cmd":"tap","id":"TestScreen/panel/inner"})", "hidden"},
      {R"({"cmd":"tap","id":"TestScreen/far"})", "off the screen"},
      {R"({"cmd":"tap","id":"TestScreen/nothing"})", "no node"},
      {R"({"cmd":"tap","x":-5,"y":10})", "off the screen"},
      {R"({"cmd":"tap"})", "needs"},
  };
  // Messages are matched by a fragment, so the rest of their wording may change. The node far is
  // refused because its x of 500 lies past the 100-wide design.
  for (const auto& c : refused) {
    auto answer = ask(c.request);
    EXPECT_FALSE(answer["ok"].GetBool()) << c.request;
    EXPECT_NE(std::string(answer["error"].GetString()).find(c.says), std::string::npos) << c.request;
  }
  EXPECT_EQ(taps, 2);
}

// One driver takes the whole list, so a line that left it in a bad state would show in the lines
// after it or in the closing tree command.
TEST_F(DriverTest, BadLinesAreAnsweredAndTheNextCommandWorks) {
  for (const char* line : {"{not json", "[1,2]", R"({"seconds":1})", R"({"cmd":"fly"})",
                           R"({"cmd":"advance","seconds":-1})", R"({"cmd":"advance","seconds":"1"})",
                           R"({"cmd":"key","name":"f1"})", R"({"cmd":"screenshot","path":"x.png"})", ""}) {
    auto answer = ask(line);
    EXPECT_FALSE(answer["ok"].GetBool()) << line;
    EXPECT_TRUE(answer["error"].IsString()) << line;
  }
  EXPECT_TRUE(ask(R"({"cmd":"tree"})")["ok"].GetBool());
}

TEST_F(DriverTest, StatsSwitchTheOverlayAndTellTheLastFrame) {
  platform::NullRenderer renderer;
  director().setRenderer(&renderer);
  auto answer = ask(R"({"cmd":"stats","shown":true})");
  ASSERT_TRUE(answer["ok"].GetBool());
  EXPECT_TRUE(answer["shown"].GetBool());
  EXPECT_TRUE(director().isDisplayStats());
  // The figures come from a drawn frame, so one is made first: 0.25 is a single step, and advance
  // draws the frame it ends on.
  ask(R"({"cmd":"advance","seconds":0.25})");
  answer = ask(R"({"cmd":"stats"})");
  EXPECT_TRUE(answer["shown"].GetBool());  // left as it was
  // The wrapper, the screen and its visible nodes; the overlay is not among them.
  EXPECT_EQ(answer["nodes"].GetInt(), director().getLastFrameStats().nodes);
  // The renderer visited the overlay as well, hence the one taken off before comparing.
  EXPECT_EQ(answer["nodes"].GetInt(), int(renderer.visited().size()) - 1);
  EXPECT_GE(answer["submission_ms"].GetDouble(), 0);
  EXPECT_FALSE(ask(R"({"cmd":"stats","shown":"yes"})")["ok"].GetBool());
  EXPECT_FALSE(ask(R"({"cmd":"stats","shown":false})")["shown"].GetBool());
  // The renderer is a local whose address was given to the director, so it is withdrawn before the
  // test returns.
  director().setRenderer(nullptr);
}

TEST_F(DriverTest, AdvanceStepsAtTheScreensIntervalAndCutsTheLastStep) {
  std::vector<float> steps;
  screen->schedule([&](float dt) { steps.push_back(dt); }, "watch", 0);
  auto answer = ask(R"({"cmd":"advance","seconds":1.1})");
  ASSERT_TRUE(answer["ok"].GetBool());
  EXPECT_DOUBLE_EQ(answer["advanced"].GetDouble(), 1.1);
  // 1.1 = 4 x 0.25 + 0.1: the last step is shortened so that no more than the time asked for
  // passes.
  ASSERT_EQ(steps.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(steps[i], 0.25f);
  EXPECT_NEAR(steps[4], 0.1f, 1e-6);

  // A screen that changes its rate mid-way: the steps follow it.
  steps.clear();
  // This fires in the first step of 0.25. The interval is read again for each step, so the
  // remaining 1.0 goes in two steps of 0.5. These values are exact in binary, which lets the lists
  // be compared directly.
  screen->scheduleOnce([](float) { director().setAnimationInterval(0.5f); }, 0.25f, "slow_down");
  ask(R"({"cmd":"advance","seconds":1.25})");
  EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.5f, 0.5f}));
}

TEST_F(DriverTest, TimeRunsUndrawnAndOnlyTheFrameItEndsOnIsDrawn) {
  platform::NullRenderer renderer;
  director().setRenderer(&renderer);
  int steps = 0;
  screen->schedule([&](float) { ++steps; }, "watch", 0);
  ask(R"({"cmd":"advance","seconds":2})");
  EXPECT_EQ(steps, 8);
  EXPECT_EQ(renderer.frames(), 1);
  EXPECT_EQ(director().getRenderer(), &renderer);  // given back for the window's own frames

  Node* panel = screen->getChildByName("panel");
  screen->scheduleOnce([panel](float) { panel->setVisible(true); }, 0.5f, "show_panel");
  // The wait ends early, at 0.5 seconds, and draws the frame it ends on, one more than before.
  ask(R"({"cmd":"wait_for","id":"TestScreen/panel","seconds":3})");
  EXPECT_EQ(renderer.frames(), 2);
  ask(R"({"cmd":"advance","seconds":0})");  // no time, nothing new to draw
  EXPECT_EQ(renderer.frames(), 2);
  director().setRenderer(nullptr);
}

TEST_F(DriverTest, WaitForStopsWhenTheNodeShowsOrSaysItDidNot) {
  Node* panel = screen->getChildByName("panel");
  // Falls due at the second step, 0.25 + 0.25, which is the 0.5 the answer reports; the 3 seconds
  // are only a limit.
  screen->scheduleOnce([panel](float) { panel->setVisible(true); }, 0.5f, "show_panel");
  // Waits for the child, which shows only once its parent does: visibility is judged through the
  // ancestors.
  auto shown = ask(R"({"cmd":"wait_for","id":"TestScreen/panel/inner","seconds":3})");
  // The message is evaluated only when the check fails; a good answer need not have an error
  // member, and rapidjson asserts on reading a missing one.
  ASSERT_TRUE(shown["ok"].GetBool()) << shown["error"].GetString();
  EXPECT_DOUBLE_EQ(shown["waited"].GetDouble(), 0.5);

  auto missing = ask(R"({"cmd":"wait_for","id":"TestScreen/ghost","seconds":1})");
  EXPECT_FALSE(missing["ok"].GetBool());
  EXPECT_NE(std::string(missing["error"].GetString()).find("not within"), std::string::npos);
  EXPECT_FALSE(ask(R"({"cmd":"wait_for","seconds":1})")["ok"].GetBool());  // waits for nothing
}

TEST_F(DriverTest, KeysAndTextReachTheListeners) {
  // The first letter is Cyrillic and takes two bytes in UTF-8. It must arrive whole, so text is
  // split by character and not by byte.
  EXPECT_TRUE(ask(R"({"cmd":"type","text":"дa"})")["ok"].GetBool());
  EXPECT_TRUE(ask(R"({"cmd":"key","name":"backspace"})")["ok"].GetBool());
  EXPECT_TRUE(ask(R"({"cmd":"key","name":"enter"})")["ok"].GetBool());
  EXPECT_TRUE(ask(R"({"cmd":"back"})")["ok"].GetBool());
  EXPECT_EQ(heard, (std::vector<std::string>{"text д", "text a", "key " + std::to_string(platform::kKeyBackspace),
                                             "key " + std::to_string(platform::kKeyEnter),
                                             "key " + std::to_string(platform::kKeyBack)}));
}

TEST_F(DriverTest, StateIsNullWhereNothingExistsYet) {
  auto state = ask(R"({"cmd":"state"})");
  ASSERT_TRUE(state["ok"].GetBool());
  for (const char* part : {"scene", "history", "engine", "crystals", "score", "time_used", "coins", "language",
                           "word", "associations", "pad", "strip", "achievements", "leaderboard"}) {
    // Presence is asserted first: a part without a value must still be in the answer, and
    // rapidjson asserts on indexing a member that is not there.
    ASSERT_TRUE(state.HasMember(part)) << part;
    EXPECT_TRUE(state[part].IsNull()) << part;
  }
}

}  // namespace
}  // namespace desktop
