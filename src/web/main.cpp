// starloom in the browser: the game on the page's canvas.
//
// Before main the page has read the saved files back into the writable folder
// and taken the one-tab lock (page.js); the content is preloaded under
// /assets. main sets the machine up as the desktop program does (the options
// come from the page's query), starts the game and hands the frame loop to the
// browser, then returns; the objects it made live as long as the page.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "desktop/automation/automation_loop.h"
#include "desktop/automation/driver.h"
#include "desktop/offline_probe.h"
#include "desktop/options.h"
#include "host/desktop_host_activity.h"
#include "platform/audio/audio_engine.h"
#include "platform/render/gl_renderer.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/stored_changes.h"
#include "platform/runtime/device.h"
#include "platform/runtime/director.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/window.h"
#include "platform/web/browser_loop.h"
#include "platform/web/page_url_opener.h"
#include "plugins/local/local_plugin_kit.h"
#include "startup/app_delegate.h"

namespace {

constexpr const char* kWritableFolder = "/save";
constexpr const char* kAssetFolder = "/assets";

// The page copies the writable folder to its storage after a change.
class PageSaves : public platform::StoredChanges {
 public:
  void changed() override { EM_ASM({ Module.starloomSaves.changed(); }); }
};

void tell_page_failed(const std::string& why) {
  std::fprintf(stderr, "starloom: %s\n", why.c_str());
  EM_ASM({ Module.starloomPage.failed(UTF8ToString($0)); }, why.c_str());
}

void set_up_machine(const desktop::DesktopOptions& options) {
  auto& files = platform::FileUtils::instance();
  files.setWritablePath(kWritableFolder);
  files.setAssetRoot(kAssetFolder);
  if (!options.language.empty()) platform::Device::setLanguageCode(options.language);
  host::DesktopHostActivity::instance().setSettings({options.android_ru, options.personal_ad_state});
  static desktop::OfflineProbe probe(options.online, platform::HttpClient::current());
  platform::HttpClient::setCurrent(&probe);
  plugins::LocalPluginKit::instance().ads().setOnline(options.online);
  static platform::PageUrlOpener links;
  platform::Device::setUrlOpener(&links);
  static PageSaves saves;
  platform::StoredChanges::inUse.set(&saves);
}

// The canvas fills the page: the window is opened at the page's size in CSS
// pixels, and SDL draws at the device's pixel ratio.
platform::WindowSettings window_settings(const desktop::DesktopOptions& options, const AppDelegate& delegate) {
  platform::WindowSettings settings;
  settings.width = EM_ASM_INT({ return Math.max(1, Math.round(window.innerWidth)); });
  settings.height = EM_ASM_INT({ return Math.max(1, Math.round(window.innerHeight)); });
  settings.dpi = options.dpi;
  settings.context = delegate.initGLContextAttrs();
  return settings;
}

struct Game {
  AppDelegate delegate;
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::GlRenderer> renderer;  // made once the canvas has its context
  std::unique_ptr<platform::FrameLoop> loop;
  std::unique_ptr<platform::BrowserLoop> browser;
  std::unique_ptr<desktop::AutomationDriver> driver;
};

Game* g_game = nullptr;

// The page was opened for the driver (?automation): game time passes only in
// its commands, as with the desktop program's --automation.
bool automated() { return EM_ASM_INT({ return Module.starloomAutomation ? 1 : 0; }) != 0; }

std::unique_ptr<desktop::AutomationDriver> make_driver(Game& game) {
  return std::make_unique<desktop::AutomationDriver>(desktop::AutomationDriver::Effects{
      [&game] { game.loop->present(); },
      [&game](const std::string& path, std::string& error) {
        return desktop::save_design_screenshot(*game.renderer, path, error);
      }});
}

}  // namespace

// The driver's JSON commands from the page (Module.starloomDrive); the answer
// stays valid until the next command. Without ?automation the browser's frames
// step the game too, so only the commands that read (tree, state) are exact.
extern "C" EMSCRIPTEN_KEEPALIVE const char* starloom_drive(const char* request) {
  static std::string answer;
  if (!g_game || !g_game->driver) {
    answer = R"json({"ok":false,"error":"the game has not started"})json";
  } else {
    answer = g_game->driver->handle(request);
  }
  return answer.c_str();
}

// The page's first real gesture starts the sound. Effects asked for before it
// would all sound at once then: they are dropped (the music goes on).
extern "C" EMSCRIPTEN_KEEPALIVE void starloom_sound_started() {
  platform::AudioEngine::current().stopAllEffects();
}

int main(int argc, char** argv) {
  desktop::DesktopOptions options;
  std::string error;
  if (!desktop::parse_options(argc, argv, options, error)) {
    tell_page_failed("the page's options: " + error);
    return 1;
  }
  set_up_machine(options);
  auto* game = g_game = new Game;  // lives as long as the page
  game->window = platform::Window::open(window_settings(options, game->delegate), error);
  if (!game->window) {
    tell_page_failed("no canvas: " + error);
    return 1;
  }
  game->renderer = std::make_unique<platform::GlRenderer>();
  game->renderer->setClearColor(platform::Color4F(0, 9 / 255.0f, 37 / 255.0f, 1));
  game->loop = std::make_unique<platform::FrameLoop>(*game->window, *game->renderer);
  game->loop->setQuitHandler([game] { game->delegate.doExit(); });
  if (!game->delegate.didFinishLaunching()) {
    tell_page_failed("the game could not start");
    return 1;
  }
  // Start-up sets the switch off, as the phone's does; the option wins after it.
  if (options.stats) platform::Director::getInstance()->setDisplayStats(true);
  game->browser = std::make_unique<platform::BrowserLoop>(*game->loop);
  game->browser->setTimeScale(options.time_scale);
  game->driver = make_driver(*game);
  if (automated()) game->browser->setStepping(false);
  game->browser->setOnHidden([] { EM_ASM({ Module.starloomSaves.changed(); }); });
  // A page has nothing to close: the game's exit starts it again at the menu,
  // once the saves are stored.
  game->browser->setOnEnded([] { EM_ASM({ Module.starloomPage.restart(); }); });
  EM_ASM({ Module.starloomPage.started(); });
  game->browser->start();
  return 0;
}
