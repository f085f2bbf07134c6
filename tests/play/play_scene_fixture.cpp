/*
 * Runs the real play scene inside a real scene manager, with the other screens replaced by plain
 * ones that count visits. open() starts the game as PlayTest does, adds services, ads and scenes,
 * and enters the menu, then the play screen. take_screen() then points the inherited widget
 * pointers at that scene's widgets, so PlayTest's tap helpers work on it unchanged. The remaining
 * methods find nodes by path, answer dialogs, inject keys and text, and read back recorded calls.
 */
#include "play_scene_fixture.h"

#include <sstream>

#include "base/registry.h"
#include "managers/device_utils.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/utf8.h"
#include "platform/events/event_dispatcher.h"
#include "platform/resources/file_utils.h"
#include "platform/runtime/director.h"
#include "ui/dialog_y_n.h"

namespace {

// Shared by the whole file because the scene table holds plain functions, which cannot reach a
// fixture; SetUp() zeroes it for each test.
int g_visits[kSceneCount] = {};

// A plain screen that counts its visits.
class CountedScreen : public BaseScene {
 public:
  explicit CountedScreen(int id) : BaseScene(30), id(id) {}
  int getID() const override { return id; }
  void update_locale() override {}
  void update_after_gift(int) override {}
  int id;
};

// The id is a template argument so that each instance is a function without parameters, as the
// table requires. A visit is counted once the screen has initialised; a failure returns null
// uncounted.
template <int Id>
BaseScene* counted_screen() {
  auto* screen = new CountedScreen(Id);
  if (!screen->base_init({0, 0, 0, 255})) {
    screen->release();
    return nullptr;
  }
  ++g_visits[Id];
  screen->autorelease();
  return screen;
}

BaseScene* make_play() { return PlayScene::create(); }

// The exit screen ignores its callback and is counted as a visit to GE_OTHER_GAMES_SCENE.
BaseScene* make_exit(std::function<void()>) { return counted_screen<GE_OTHER_GAMES_SCENE>(); }

GameSceneTable play_table() {
  return {{{
              {0, "MainMenuScene", &counted_screen<0>},
              {1, "PlayScene", &make_play},
              {2, "SettingsScene", &counted_screen<2>},
              {3, "AboutScene", &counted_screen<3>},
              {4, "OtherGamesScene", &counted_screen<4>},
              {5, "GiftScene", &counted_screen<5>},
              {6, "FinalScene", &counted_screen<6>},
              {7, "DemoScene", &counted_screen<7>},
              {8, "SplashScene", &counted_screen<8>},
          }},
          &make_exit};
}

platform::Director& director() { return *platform::Director::getInstance(); }

}  // namespace

void PlaySceneTest::SetUp() {
  PlayTest::SetUp();
  for (int& n : g_visits) n = 0;
  // Has to follow PlayTest::SetUp(), which installs its own kit; this one takes its place so that
  // tests can read its calls.
  plugins::PluginKit::setCurrent(&kit);
  platform::HttpClient::setCurrent(&http);
  host::HostActivity::setCurrent(&host);
}

// The scenes go first, while the managers they use still stand. The managers made in open() follow
// in reverse order, and PlayTest::TearDown() comes after them because it releases the engine and
// the store beneath.
void PlaySceneTest::TearDown() {
  director().reset();
  platform::AutoreleasePool::current().clear();
  play = nullptr;
  g_sceneManager = nullptr;
  scenes_.reset();
  g_adManager = nullptr;
  ads_.reset();
  g_servicesManager = nullptr;
  services_.reset();
  PlayTest::TearDown();
  platform::HttpClient::setCurrent(nullptr);
  host::HostActivity::setCurrent(nullptr);
}

void PlaySceneTest::open(const std::string& set, const platform::Size& screen) {
  start(set, screen);
  // The plug-in configuration ships beside the word bases.
  platform::FileUtils::instance().addSearchPath("db");
  services_ = GameServicesManager::create();
  g_servicesManager = services_.get();
  ads_ = GameAdsManager::create();
  g_adManager = ads_.get();
  scenes_ = GameSceneManager::create(play_table());
  g_sceneManager = scenes_.get();
  // The menu is entered first so that the play screen has a screen to go back to; visits()
  // therefore already counts one for it.
  scenes_->SwitchSceneForward(GE_MAIN_MENU_SCENE);
  if (before_entry) before_entry();
  scenes_->SwitchSceneForward(GE_PLAY_SCENE);
  director().step(0);
  take_screen();
}

// Needed after every entry: the pointers from an earlier scene, or from the loose widgets that
// start() builds, do not belong to the new one.
void PlaySceneTest::take_screen() {
  play = dynamic_cast<PlayScene*>(scenes_->get_entries()[GE_PLAY_SCENE].scene);
  ASSERT_TRUE(play) << ::testing::PrintToString(log_);
  strip = play->get_selected_letters();
  pad = play->get_available_letters();
  desk = play->get_hint_desk();
  head = play->get_play_head();
}

void PlaySceneTest::reopen() {
  // Going back and forward again makes a new visit on the same store and engine. before_entry is
  // not called for it.
  scenes_->SwitchSceneBack();
  director().step(0);
  scenes_->SwitchSceneForward(GE_PLAY_SCENE);
  director().step(0);
  take_screen();
}

// Walks down by child names: "a/b" is the child b of the child a of the play scene. A missing step
// gives null, and an empty path gives the scene itself.
platform::Node* PlaySceneTest::find(const std::string& path) const {
  platform::Node* node = play;
  std::stringstream steps(path);
  std::string name;
  while (node && std::getline(steps, name, '/')) node = node->getChildByName(name);
  return node;
}

void PlaySceneTest::tap_path(const std::string& path) {
  platform::Node* node = find(path);
  ASSERT_NE(node, nullptr) << path;
  tap(node);
  step(0.1f);
}

bool PlaySceneTest::shown(const std::string& path) const {
  platform::Node* node = find(path);
  // A node inside a hidden parent counts as not shown, so the walk goes up through the ancestors
  // and stops short of the scene, whose own visibility is not asked.
  for (platform::Node* n = node; n && n != play; n = n->getParent())
    if (!n->isVisible()) return false;
  return node != nullptr;
}

void PlaySceneTest::answer(bool yes) {
  platform::Node* overlay = play->get_dialog();
  ASSERT_NE(overlay, nullptr);
  Dialog_Y_N* question = nullptr;
  for (platform::Node* child : overlay->getChildren())
    if (auto* found = dynamic_cast<Dialog_Y_N*>(child)) question = found;
  ASSERT_NE(question, nullptr);
  const platform::Size& size = question->getContentSize();
  // The buttons are hit by position, not by name: in a question 500 wide and 300 high, yes is
  // tapped at (350, 42) and no at (150, 42). A change of the dialog's layout has to be followed
  // here.
  director().getEventDispatcher()->injectTap(
      question->convertToWorldSpace({(yes ? 0.7f : 0.3f) * size.width, 0.14f * size.height}));
  step(0.2f);
}

void PlaySceneTest::type(const std::string& text) { director().getEventDispatcher()->injectTextInput(text); }

void PlaySceneTest::press_key(platform::KeyCode key) {
  director().getEventDispatcher()->injectKeyPressed(key);
  director().getEventDispatcher()->injectKeyReleased(key);
}

void PlaySceneTest::set_online(bool online) {
  check_for_internet();
  // Answers until nothing is pending, so requests sent in reaction to an answer are covered too.
  // All of them get the same result, whoever sent them.
  while (http.pending() > 0)
    http.answerNext(online ? platform::RecordingHttpClient::ok() : platform::RecordingHttpClient::failure());
}

// Matches by prefix, so a name that begins another event's name returns that event's calls as
// well.
std::vector<std::string> PlaySceneTest::events(const std::string& name) const {
  return kit.callsStartingWith("analytics.event " + name);
}

// One "?" stands for each empty slot, so the text also shows where the gaps are.
std::string PlaySceneTest::strip_text() const {
  std::string text;
  for (const SelectedLetters::SlotState& slot : strip->get_slot_states())
    text += slot.letter.empty() ? "?" : platform::encodeUtf8(slot.letter);
  return text;
}

void PlaySceneTest::spell_word() { tap_word(word()); }

void PlaySceneTest::finish_word_and_animation() {
  spell_word();
  // 5 s are 50 frames, enough for the pause screen to have come up.
  step(5);
}

int PlaySceneTest::visits(int scene_id) const { return g_visits[scene_id]; }
