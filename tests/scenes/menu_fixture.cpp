#include "scenes/menu_fixture.h"

#include <filesystem>
#include <functional>

#include "app/game_scene.h"
#include "app/game_scene_manager.h"
#include "app/scene_manager.h"
#include "app/spritesheets.h"
#include "base/locales.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/base/autorelease_pool.h"
#include "platform/events/event_dispatcher.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/device.h"
#include "platform/scene/label.h"
#include "ui/large_screen.h"

namespace menu_test {

namespace {

platform::Director& director() { return *platform::Director::getInstance(); }

void forget_sheets() {
  for (spritesheet_entry& sheet : g_spritesheets) sheet.loaded = false;
  platform::SpriteFrameCache::instance().removeAll();
  platform::TextureCache::instance().removeUnusedTextures();
}

// A tablet's 9.7 inches, a phone's 4.6.
int dpi_of(const platform::Size& frame) { return frame.width > 1000 ? 264 : 320; }

}  // namespace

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

platform::Vec2 world_centre(const platform::Node* node) {
  const platform::Size& size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::vector<std::string> unnamed(platform::Node* root) {
  std::vector<std::string> missing;
  std::function<void(platform::Node*, const std::string&)> walk = [&](platform::Node* node, const std::string& path) {
    std::string here = path + "/" + (node->getName().empty() ? "?" : node->getName());
    if (node->getName().empty()) missing.push_back(here);
    if (dynamic_cast<platform::Label*>(node)) return;
    for (platform::Node* child : node->getChildren()) walk(child, here);
  };
  walk(root, "");
  return missing;
}

void MenuScenesTest::SetUp() {
  // A case of a table starts from an empty folder too.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(entry.path());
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
  // Consent settled by the device: no question over the menu.
  host_.int_answer = 1;
}

void MenuScenesTest::TearDown() {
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

void MenuScenesTest::use_device(const platform::Size& frame, const std::string& language) {
  frame_ = frame;
  language_ = language;
}

void MenuScenesTest::start() {
  director().setFrameSize(frame_);
  platform::Device::setDpi(dpi_of(frame_));
  platform::Device::setLanguageCode(language_);
  app_ = std::make_unique<AppDelegate>();
  ASSERT_TRUE(app_->didFinishLaunching());
  for (int frames = 0; frames < 100 && shown_id() != GE_MAIN_MENU_SCENE; ++frames) director().step(0.05f);
  ASSERT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
  director().step(0);
}

void MenuScenesTest::advance(float seconds, float dt) {
  for (float passed = 0; passed + dt / 2 < seconds; passed += dt) director().step(dt);
}

void MenuScenesTest::tap(const std::string& path) {
  platform::Node* target = node(path);
  ASSERT_NE(target, nullptr) << path;
  director().getEventDispatcher()->injectTap(world_centre(target));
  director().step(1.0f / 30);
}

BaseScene* MenuScenesTest::screen() const { return get_running_screen(); }

int MenuScenesTest::shown_id() const {
  BaseScene* shown = screen();
  return shown ? shown->getID() : -1;
}

platform::Node* MenuScenesTest::node(const std::string& path) const {
  BaseScene* shown = screen();
  return shown ? find(shown, path) : nullptr;
}

void MenuScenesTest::rebuild() {
  get_scene_manager()->ReplaceScene(shown_id());
  director().step(0);
}

void MenuScenesTest::play_for(float seconds) {
  GameEngine* engine = get_game_engine();
  if (!engine->isGameStarted()) engine->startGame();
  float left = seconds;
  // In steps, as frames would: a step past the budget's end ends the game.
  while (left > 0) {
    float dt = left < 100 ? left : 100;
    engine->step(dt);
    left -= dt;
  }
  // Achievements unlocked on the way show their notice over the menu.
  if (auto* shown = dynamic_cast<GameScene*>(screen())) shown->close_all_dialogs();
}

std::vector<std::string> MenuScenesTest::effects() const {
  std::vector<std::string> files;
  for (const auto& call : audio_.callsOf("playEffect")) files.push_back(call.file);
  return files;
}

std::vector<std::string> MenuScenesTest::music() const {
  std::vector<std::string> files;
  for (const auto& call : audio_.callsOf("playMusic")) files.push_back(call.file);
  return files;
}

std::vector<std::string> MenuScenesTest::events() const {
  std::vector<std::string> found;
  for (const std::string& call : kit_.callsStartingWith("analytics.event ")) found.push_back(call.substr(16));
  return found;
}

}  // namespace menu_test
