#include "startup/startup_fixture.h"

#include "app/scene_manager.h"
#include "app/spritesheets.h"
#include "app/base_scene.h"
#include "platform/base/autorelease_pool.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/device.h"

namespace {

void forget_sheets() {
  for (spritesheet_entry& sheet : g_spritesheets) sheet.loaded = false;
  platform::SpriteFrameCache::instance().removeAll();
  platform::TextureCache::instance().removeUnusedTextures();
}

}  // namespace

void StartupTest::SetUp() {
  director().reset();
  director().setFrameSize({kPhoneWidth, kPhoneHeight});
  platform::Device::setDpi(kPhoneDpi);
  platform::clearTextureKey();
  forget_sheets();
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({});
  files.setWritablePath(dir_.path());
  platform::HttpClient::setCurrent(&http_);
  platform::AudioEngine::setCurrent(&audio_);
  host::HostActivity::setCurrent(&host_);
  plugins::PluginKit::setCurrent(&kit_);
}

void StartupTest::TearDown() {
  director().reset();
  app_.reset();
  platform::AutoreleasePool::current().clear();
  forget_sheets();
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({});
  files.setWritablePath("");
  plugins::PluginKit::setCurrent(nullptr);
  host::HostActivity::setCurrent(nullptr);
  platform::AudioEngine::setCurrent(nullptr);
  platform::HttpClient::setCurrent(nullptr);
}

bool StartupTest::start(ManagerFactories factories) {
  app_ = std::make_unique<AppDelegate>(std::move(factories));
  return app_->didFinishLaunching();
}

void StartupTest::advance(float seconds, float dt) {
  for (float passed = 0; passed + dt / 2 < seconds && !director().isEnded(); passed += dt) director().step(dt);
}

int StartupTest::shown_id() const {
  BaseScene* screen = get_running_screen();
  return screen ? screen->getID() : -1;
}
