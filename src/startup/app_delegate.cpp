/*
 * Takes the application from launch to exit by making the global managers in two stages.
 * didFinishLaunching makes what the first screen needs, and load_resources, called later from the
 * splash, makes the rest. Both go through make() and stop at the first factory that yields
 * nothing, leaving the remaining globals null. The background, foreground, exit and release code
 * therefore checks each manager before using it and can run after either stage, complete or not.
 */
#include "startup/app_delegate.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/game_scene_manager.h"
#include "app/spritesheets.h"
#include "base/registry.h"
#include "build_settings.h"
#include "game/game_engine.h"
#include "managers/device_utils.h"
#include "managers/game_font_manager.h"
#include "managers/game_log_manager.h"
#include "managers/game_sound_manager.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/device.h"
#include "platform/runtime/director.h"
#include "plugins/plugin_kit.h"
#include "services/game_ads_manager.h"
#include "services/game_services_manager.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "text/game_string_manager.h"

namespace {

// 0.1 s a frame is ten frames a second.
constexpr float kStartFrameInterval = 0.1f;  // the screens raise it
constexpr float kTabletDiagonal = 8;

// Stores what the factory made, retained; false when it made nothing.
template <class Manager>
bool make(Manager*& global, const std::function<Manager*()>& factory) {
  // An empty factory counts as a failed one. The global is assigned only on success, so after a
  // failure it still holds its earlier value, null at start-up.
  Manager* made = factory ? factory() : nullptr;
  if (!made) return false;
  made->retain();
  global = made;
  return true;
}

template <class Manager>
void release(Manager*& global) {
  if (!global) return;
  Manager* held = global;
  // Cleared before the reference is dropped, so code that runs during the manager's destruction
  // finds null instead of a half-destroyed object. A second release of the same global does
  // nothing.
  global = nullptr;
  held->release();
}

void set_texture_key_part(int part) { platform::setTextureKeyPart(part, build_settings::texture_key[part]); }

}  // namespace

// The reference screen has 1536 x 2048 = 3,145,728 pixels, so the threshold is about 943,718 from
// 8 inches up and about 1,258,291 below that. A 1280 x 800 frame (1,024,000) thus gets the high
// set on a 10-inch screen and the medium set on a 6-inch one.
float resolution_threshold(float diagonal_inches) {
  float factor = diagonal_inches >= kTabletDiagonal ? 0.3f : 0.4f;
  return factor * AppDelegate::kReferenceWidth * AppDelegate::kReferenceHeight;
}

AppDelegate::AppDelegate(ManagerFactories made_by) : factories(std::move(made_by)) {}

AppDelegate::~AppDelegate() { release_managers(); }

GLContextAttrs AppDelegate::initGLContextAttrs() const {
  GLContextAttrs attributes;
  attributes.redBits = attributes.greenBits = attributes.blueBits = attributes.alphaBits = 8;
  attributes.depthBits = 24;
  attributes.stencilBits = 8;
  attributes.multisamples = 0;
  return attributes;
}

void AppDelegate::log_step(const char* text) const { game_log(std::string(kLogName) + " " + text); }

// Returns false so that a caller can log, set the exit status and leave in one statement.
bool AppDelegate::fail(const char* manager) {
  game_log(std::string(kLogName) + " " + manager + " failed");
  set_exit_status(1);
  return false;
}

bool AppDelegate::didFinishLaunching() {
  check_for_internet();  // sets texture-key part 1 once the probe is sent
  set_texture_key_part(0);
  // The platform's file utilities and director always exist: nothing to fail here.
  platform::Director* director = platform::Director::getInstance();
  g_check_for_rate_dialog = true;
  // The desktop program has made the view (its window) before start-up.
  director->setDisplayStats(false);
  director->setAnimationInterval(kStartFrameInterval);
  platform::Size frame = director->getFrameSize();
  director->setDesignResolutionSize(frame);
  // Paths are installed before any manager is made, so each factory already finds the chosen asset
  // folders.
  setSearchPath(frame.width * frame.height);
  if (!create_start_managers()) return false;
  log_step("SwitchSceneForward(GE_SPLASH_SCENE)");
  g_sceneManager->SwitchSceneForward(GE_SPLASH_SCENE);
  return true;
}

bool AppDelegate::create_start_managers() {
  log_step("start to create managers");
  // The strings come first because the plug-in configuration is read from them, and the store
  // comes before the language because the language is read from it.
  if (!make(g_stringManager, factories.strings)) return fail("GameStringManager::create");
  // Before any plug-in is used: the store and the log manager may call them.
  plugins::PluginKit::current().configure(g_stringManager->get_plugin_config());
  log_step("GameStringManager::create is OK");
  if (!make(g_dbManager, factories.db)) return fail("DB::create");
  log_step("DB::create is OK");
  if (!make(g_logManager, factories.log)) return fail("GameLogManager::create");
  log_step("GameLogManager::create is OK");
  // A first start stores the device's language; a disk that refuses it leaves that language in use.
  GameLocales device_locale = getDeviceLocaleName();
  // Set before the scene manager is made, so no screen is created under the wrong language.
  ge_cur_locale =
      guarded_or("getLocaleState", device_locale, [&] { return g_dbManager->getLocaleState(device_locale); });
  if (!make(g_sceneManager, factories.scenes)) return fail("GameSceneManager::create");
  log_step("GameSceneManager::create is OK");
  return true;
}

bool AppDelegate::load_resources() {
  if (!make(g_fontManager, factories.fonts)) return fail("GameFontManager::create");
  if (!make(g_soundManager, factories.sounds)) return fail("GameSoundManager::create");
  log_step("GameSoundManager::create is OK");
  if (!make(g_adManager, factories.ads)) return fail("GameAdsManager::create");
  log_step("GameAdsManager::create is OK");
  if (!make(g_servicesManager, factories.services)) return fail("GameServicesManager::create");
  log_step("GameServicesManager::create is OK");
  load_spritesheets(GE_MAIN_MENU_SCENE);
  game_log("load_spritesheets() OK");
  // The listener is in place before the list is requested, so its answer can't be missed. The
  // handlers here look the scene manager up on each call and do nothing once it has been released.
  g_servicesManager->set_onload_achievement_listener([] {
    if (GameSceneManager* scenes = get_scene_manager()) scenes->update_achievements();
  });
  // In ServicesManager this asks the plug-in only while signed in; otherwise the request is made
  // when a connection is reported.
  g_servicesManager->load_achievements();
  if (!make(g_game_engine, factories.engine)) return fail("GameEngine::create");
  g_game_engine->load();
  g_game_engine->set_on_gift_received_handler([](int kind) {
    if (GameSceneManager* scenes = get_scene_manager()) scenes->update_after_gift(kind);
  });
  g_game_engine->set_on_reward_received_handler([] {
    if (GameSceneManager* scenes = get_scene_manager()) scenes->update_after_reward();
  });
  return true;
}

void AppDelegate::setSearchPath(float frame_area) {
  // Zero means not measured yet, so the diagonal is worked out once and later calls reuse it. A
  // 1920 x 1080 frame at 240 dpi is 8 x 4.5 inches, about 9.2 across, and counts as a tablet.
  if (diagonal_inches == 0) {
    platform::Size frame = platform::Director::getInstance()->getFrameSize();
    double dpi = platform::Device::dpi();
    double width = frame.width / dpi;
    double height = frame.height / dpi;
    diagonal_inches = float(std::sqrt(width * width + height * height));
  }
  std::vector<std::string> paths;
  // A frame area exactly equal to the threshold takes the high set.
  if (resolution_threshold(diagonal_inches) > frame_area) {
    ge_cur_resolution_class = 0;
    game_log("MD");
    paths = {"images/md", "fonts/md"};
  } else {
    ge_cur_resolution_class = 1;
    game_log("HD");
    paths = {"images/hd", "fonts/hd"};
  }
  // The folders of the chosen set stay ahead of the shared ones.
  paths.insert(paths.end(), {"fonts", "db", "images"});
  set_texture_key_part(2);
  platform::FileUtils::instance().setSearchPaths(std::move(paths));
}

void AppDelegate::doExit() {
  // The store and the log manager are paused before the director ends. The splash also comes here
  // after a failed load, when later managers may be null.
  if (g_dbManager) g_dbManager->enter_pause();
  if (g_logManager) g_logManager->enter_pause();
  platform::Director::getInstance()->end();
}

void AppDelegate::didEnterBackground() {
  platform::Director::getInstance()->stopAnimation();
  if (g_soundManager) g_soundManager->pauseBackgroundMusic();
  if (g_dbManager) g_dbManager->enter_pause();
  if (g_logManager) g_logManager->enter_pause();
  if (g_game_engine) g_game_engine->on_enter_background();
}

// Undoes didEnterBackground in exactly the reverse order: the engine comes first and the animation
// restarts last, when the managers are back in service.
void AppDelegate::willEnterForeground() {
  if (g_game_engine) g_game_engine->on_enter_foreground();
  if (g_logManager) g_logManager->restore_from_pause();
  if (g_dbManager) g_dbManager->restore_from_pause();
  if (g_soundManager) g_soundManager->resumeBackgroundMusic();
  platform::Director::getInstance()->startAnimation();
}

// Managers go in reverse order of making, except that the store is released before the log manager
// although it was made before it. The strings go last. Calling this again, as the destructor does
// after an explicit call, finds only nulls.
void AppDelegate::release_managers() {
  release(g_game_engine);
  release(g_servicesManager);
  release(g_adManager);
  release(g_soundManager);
  release(g_fontManager);
  release(g_sceneManager);
  release(g_dbManager);
  release(g_logManager);
  release(g_stringManager);
}
