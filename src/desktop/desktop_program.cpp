#include "desktop/desktop_program.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/automation/automation_loop.h"
#include "desktop/offline_probe.h"
#include "desktop/startup_marks.h"
#include "host/desktop_host_activity.h"
#include "platform/render/gl_renderer.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/instance_lock.h"
#include "platform/resources/texture.h"
#include "platform/runtime/device.h"
#include "platform/runtime/recording_url_opener.h"
#include "platform/runtime/director.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/window.h"
#include "plugins/local/local_plugin_kit.h"
#include "startup/app_delegate.h"

namespace desktop {
namespace {

bool is_set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Says why the program cannot go on; false, for the caller to pass on.
bool fail(const std::string& message) {
  std::fprintf(stderr, "starloom: %s\n", message.c_str());
  return false;
}

constexpr int kFailed = 1;

// The writable folder made and locked; false (said on stderr) when another
// program holds it or it cannot be used.
bool prepare_writable_folder(const DesktopOptions& options, std::unique_ptr<platform::InstanceLock>& lock) {
  auto& files = platform::FileUtils::instance();
  if (!options.data_dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.data_dir, ec);
    if (ec) return fail("cannot make the data folder " + options.data_dir + ": " + ec.message());
    files.setWritablePath(options.data_dir);
  }
  std::string folder = files.writablePath();
  std::string error;
  platform::InstanceLock::Failure why = platform::InstanceLock::Failure::None;
  lock = platform::InstanceLock::acquire(folder, error, &why);
  if (lock) return true;
  if (why == platform::InstanceLock::Failure::Held) {
    return fail("the game is already running on " + folder + " (" + error + ")");
  }
  return fail(error);
}

// What the delegate reads through the platform, the host and the plug-ins.
void set_up_machine(const DesktopOptions& options) {
  if (!options.assets_dir.empty()) {
    // Absolute: the stores open their files by full path, wherever the program started.
    std::error_code ec;
    std::filesystem::path root = std::filesystem::absolute(options.assets_dir, ec);
    platform::FileUtils::instance().setAssetRoot(ec ? options.assets_dir : root.string());
  }
  if (!options.language.empty()) platform::Device::setLanguageCode(options.language);
  host::DesktopHostActivity::instance().setSettings({options.android_ru, options.personal_ad_state});
  static OfflineProbe probe(options.online, platform::HttpClient::current());
  platform::HttpClient::setCurrent(&probe);
  plugins::LocalPluginKit::instance().ads().setOnline(options.online);
}

platform::WindowSettings window_settings(const DesktopOptions& options, bool offscreen, const AppDelegate& delegate) {
  platform::WindowSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.dpi = options.dpi;
  settings.hidden = offscreen;
  settings.fitToDisplay = !offscreen && !options.size_given;
  settings.context = delegate.initGLContextAttrs();
  return settings;
}

// Start-up, then the window loop or the driver until the director ends.
int start_and_run(AppDelegate& delegate, platform::FrameLoop& loop, AutomationLoop* automation, bool stats) {
  platform::Director* director = platform::Director::getInstance();
  if (!delegate.didFinishLaunching()) {
    director->reset();
    return delegate.exit_status() ? delegate.exit_status() : kFailed;
  }
  // Start-up sets the switch off, as the phone's does; the option wins after it.
  if (stats) director->setDisplayStats(true);
  if (automation) {
    automation->run();
  } else {
    loop.run();
  }
  return delegate.exit_status();
}

// The delegate in the window, from start-up to the end; the exit status.
int run_application(const DesktopOptions& options, bool offscreen) {
  AppDelegate delegate;
  // SDL keeps the screen on for as long as a window is open; here the game
  // asks for it during play (the host activity's keepScreenON), as on a phone.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  std::string error;
  auto window = platform::Window::open(window_settings(options, offscreen, delegate), error);
  if (!window) {
    fail("no window: " + error);
    return kFailed;
  }
  // One context for the whole run: the GL's copy of each texture is enough.
  platform::Texture::setDropPixelsAfterUpload(true);
  platform::GlRenderer renderer;
  renderer.setClearColor(platform::Color4F(0, 9 / 255.0f, 37 / 255.0f, 1));
  platform::FrameLoop loop(*window, renderer);
  connect_loop(loop, delegate, options.time_scale);
  if (options.marks) start_marks(loop);
  std::unique_ptr<AutomationLoop> automation;
  if (options.automation.kind != AutomationOption::Kind::None) {
    automation = AutomationLoop::open(options.automation, loop, renderer, [&delegate] { delegate.doExit(); }, error);
    if (!automation) {
      fail("automation: " + error);
      return kFailed;
    }
  }
  int status = start_and_run(delegate, loop, automation.get(), options.stats);
  // The managers hold textures: they go while the context still exists.
  delegate.release_managers();
  return status;
}

}  // namespace

void connect_loop(platform::FrameLoop& loop, MainApplication& application, double time_scale) {
  loop.setQuitHandler([&application] { application.doExit(); });
  loop.setTimeScale(time_scale);
}

bool has_display() { return is_set("DISPLAY") || is_set("WAYLAND_DISPLAY"); }

int run_desktop_program(const DesktopOptions& options) {
  bool offscreen = options.offscreen;
  if (!offscreen && !has_display()) {
    std::fprintf(stderr, "starloom: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): running offscreen\n");
    offscreen = true;
  }
  if (offscreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no window, no sound card either
  }
  std::unique_ptr<platform::InstanceLock> lock;
  if (!prepare_writable_folder(options, lock)) return kFailed;
  set_up_machine(options);
  // Runs nobody watches open no browser: their links are only recorded.
  static platform::RecordingUrlOpener recorded_links;
  if (offscreen || options.automation.kind != AutomationOption::Kind::None) {
    platform::Device::setUrlOpener(&recorded_links);
  }
  return run_application(options, offscreen);
}

}  // namespace desktop
