#include "scenes/bonus_scenes_fixture.h"

#include <functional>

#include "app/game_scene_manager.h"
#include "app/scene_manager.h"
#include "app/spritesheets.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/base/autorelease_pool.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/key_code.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/device.h"
#include "platform/scene/label.h"
#include "services/game_services_manager.h"
#include "startup/manager_factories.h"
#include "startup/scene_table.h"
#include "ui/large_screen.h"

namespace bonus_test {

namespace {

int g_menu_builds = 0;

// The main menu's place in the history, without the menu's own checks.
class MenuStandIn : public GameScene {
 public:
  static BaseScene* create() {
    auto* menu = new MenuStandIn();
    if (!menu->init({})) {
      menu->release();
      return nullptr;
    }
    ++g_menu_builds;
    menu->autorelease();
    return menu;
  }
  MenuStandIn() : GameScene(60) {}
  int getID() const override { return GE_MAIN_MENU_SCENE; }
  void update_locale() override {}
  void update_after_gift(int) override {}
};

void forget_sheets() {
  for (spritesheet_entry& sheet : g_spritesheets) sheet.loaded = false;
  platform::SpriteFrameCache::instance().removeAll();
  platform::TextureCache::instance().removeUnusedTextures();
}

// A tablet's 9.7 inches, a phone's 4.6.
int dpi_of(const platform::Size& frame) { return frame.width > 1000 ? 264 : 320; }

void for_each_label(platform::Node* root, const std::function<void(platform::Label&)>& visit) {
  for (platform::Node* child : root->getChildren()) {
    if (auto* label = dynamic_cast<platform::Label*>(child)) visit(*label);
    for_each_label(child, visit);
  }
}

}  // namespace

platform::Vec2 world_centre(const platform::Node* node) {
  const platform::Size& size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

platform::Node* find(platform::Node* root, const std::string& path) {
  platform::Node* node = root;
  size_t from = 0;
  while (node && from <= path.size()) {
    size_t to = path.find('/', from);
    if (to == std::string::npos) to = path.size();
    node = node->getChildByName(path.substr(from, to - from));
    from = to + 1;
  }
  return node;
}

void BonusScenesTest::SetUp() {
  director().reset();
  platform::clearTextureKey();
  forget_sheets();
  forget_large_screen();
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({});
  files.setWritablePath(dir_.path());
  platform::HttpClient::setCurrent(&http_);
  platform::AudioEngine::setCurrent(&audio_);
  host::HostActivity::setCurrent(&host_);
  plugins::PluginKit::setCurrent(&kit_);
  platform::Device::setUrlOpener(&links_);
  host_.int_answer = 1;
  g_menu_builds = 0;
}

void BonusScenesTest::TearDown() {
  director().reset();
  app_.reset();
  platform::AutoreleasePool::current().clear();
  forget_sheets();
  forget_large_screen();
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({});
  files.setWritablePath("");
  platform::Device::setUrlOpener(nullptr);
  platform::Device::setLanguageCode("");
  plugins::PluginKit::setCurrent(nullptr);
  host::HostActivity::setCurrent(nullptr);
  platform::AudioEngine::setCurrent(nullptr);
  platform::HttpClient::setCurrent(nullptr);
  g_check_for_rate_dialog = false;
}

void BonusScenesTest::use_device(const platform::Size& frame, const std::string& language) {
  frame_ = frame;
  language_ = language;
}

void BonusScenesTest::start() {
  director().setFrameSize(frame_);
  platform::Device::setDpi(dpi_of(frame_));
  platform::Device::setLanguageCode(language_);
  GameSceneTable table = game_scene_table();
  table.rows[GE_MAIN_MENU_SCENE].creator = &MenuStandIn::create;
  ManagerFactories factories = factories_;
  factories.scenes = [table] { return GameSceneManager::create(table); };
  app_ = std::make_unique<AppDelegate>(factories);
  ASSERT_TRUE(app_->didFinishLaunching());
  for (int frames = 0; frames < 100 && shown_id() != GE_MAIN_MENU_SCENE; ++frames) director().step(0.05f);
  ASSERT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
  director().step(0);
}

void BonusScenesTest::open(int id) {
  get_scene_manager()->SwitchSceneForward(id);
  director().step(0);
  ASSERT_EQ(shown_id(), id);
}

void BonusScenesTest::advance(float seconds, float dt) {
  for (float passed = 0; passed + dt / 2 < seconds; passed += dt) director().step(dt);
}

void BonusScenesTest::tap(const std::string& path) {
  platform::Node* target = node(path);
  ASSERT_NE(target, nullptr) << path;
  director().getEventDispatcher()->injectTap(world_centre(target));
  advance(0.1f);
}

void BonusScenesTest::tap_in_dialog(const std::string& path) {
  GameScene* shown = screen();
  ASSERT_TRUE(shown && shown->get_dialog()) << "no dialog for " << path;
  platform::Node* target = find(shown->get_dialog(), path);
  ASSERT_NE(target, nullptr) << path;
  tap_at(world_centre(target));
}

void BonusScenesTest::tap_at(platform::Vec2 point) {
  director().getEventDispatcher()->injectTap(point);
  advance(0.1f);
}

void BonusScenesTest::tap_dialog_button(const std::string& text) {
  GameScene* shown = screen();
  ASSERT_TRUE(shown && shown->get_dialog()) << "no dialog for " << text;
  platform::Node* button = nullptr;
  for_each_label(shown->get_dialog(), [&](platform::Label& label) {
    if (!button && label.getString() == text) button = label.getParent();
  });
  ASSERT_NE(button, nullptr) << text;
  director().getEventDispatcher()->injectTap(world_centre(button));
  advance(0.1f);
}

void BonusScenesTest::press_back() {
  director().getEventDispatcher()->injectKeyPressed(platform::kKeyBack);
  director().getEventDispatcher()->injectKeyReleased(platform::kKeyBack);
  director().step(0);
}

std::string BonusScenesTest::dialog_text() const {
  GameScene* shown = screen();
  if (!shown || !shown->get_dialog()) return "";
  std::string text;
  for_each_label(shown->get_dialog(), [&](platform::Label& label) { text += label.getString() + " "; });
  return text;
}

GameScene* BonusScenesTest::screen() const { return dynamic_cast<GameScene*>(get_running_screen()); }

int BonusScenesTest::shown_id() const {
  BaseScene* shown = get_running_screen();
  return shown ? shown->getID() : -1;
}

platform::Node* BonusScenesTest::node(const std::string& path) const {
  GameScene* shown = screen();
  return shown ? find(shown, path) : nullptr;
}

std::vector<std::string> BonusScenesTest::events() const {
  std::vector<std::string> found;
  for (const std::string& call : kit_.callsStartingWith("analytics.event ")) found.push_back(call.substr(16));
  return found;
}

bool BonusScenesTest::unlocked(std::size_t achievement) const {
  return get_services_manager()->is_achievement_unlocked(achievement);
}

DB& BonusScenesTest::store() const { return *get_db_manager(); }

GameEngine& BonusScenesTest::engine() const { return *get_game_engine(); }

int BonusScenesTest::menu_builds() const { return g_menu_builds; }

}  // namespace bonus_test
