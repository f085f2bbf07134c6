#pragma once
// The game in the benchmark's own process, as the desktop program runs it:
// a hidden window of the given size (its GL context current for the whole
// run), the GL renderer drawing into it, a fresh writable folder, no
// network (a recording HTTP client) and the real managers.
//
//   bench::Game game(720, 1280);      // 720 x 1280 picks MD, 1080 x 2400 HD
//   game.start();                     // the delegate's start-up
//   game.step(0.1f);                  // one director step, then glFinish
//
// Frames end with glFinish, so each is measured whole.
#include <GLES2/gl2.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/base_scene.h"
#include "app/scene_manager.h"
#include "desktop/memory_setup.h"
#include "host/desktop_host_activity.h"
#include "platform/net/recording_http_client.h"
#include "platform/render/gl_renderer.h"
#include "platform/resources/file_utils.h"
#include "platform/runtime/director.h"
#include "platform/sdl/window.h"
#include "startup/app_delegate.h"

namespace bench {

inline double now_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Game {
 public:
  // `data`: the writable folder, kept (a returning player); none: a fresh
  // one, removed at the end.
  Game(int width, int height, std::string data = "") : keep_data_(!data.empty()) {
    desktop::set_up_memory();  // as the program's main() does
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    data_ = keep_data_ ? std::filesystem::path(data)
                       : std::filesystem::temp_directory_path() / ("starloom-bench-" + std::to_string(getpid()));
    if (!keep_data_) std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    platform::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.dpi = 320;  // a phone: 720 x 1280 picks MD, 1080 x 2400 HD
    settings.hidden = true;
    std::string error;
    window_ = platform::Window::open(settings, error);
    if (!window_) {
      std::fprintf(stderr, "bench: no window: %s\n", error.c_str());
      std::exit(1);
    }
    renderer_ = std::make_unique<platform::GlRenderer>();
    renderer_->setWindowSize(window_->pixelWidth(), window_->pixelHeight());
    director().setFrameSize(platform::Size(float(window_->pixelWidth()), float(window_->pixelHeight())));
    director().setRenderer(renderer_.get());
    auto& files = platform::FileUtils::instance();
    files.setAssetRoot(STARLOOM_ASSETS_DIR);
    files.setWritablePath(data_.string());
    platform::HttpClient::setCurrent(&http_);
    // Consent given, as the end-to-end scripts start: no dialog over the menu.
    host::DesktopHostActivity::instance().setSettings({std::nullopt, 1});
  }
  ~Game() {
    director().reset();
    if (app_) app_->release_managers();
    app_.reset();
    platform::HttpClient::setCurrent(nullptr);
    renderer_.reset();
    window_.reset();
    if (!keep_data_) std::filesystem::remove_all(data_);
  }

  static platform::Director& director() { return *platform::Director::getInstance(); }
  platform::GlRenderer& renderer() { return *renderer_; }
  AppDelegate& app() { return *app_; }

  // The delegate's start-up with these factories; false when it failed.
  bool start(ManagerFactories factories = ManagerFactories::defaults()) {
    app_ = std::make_unique<AppDelegate>(std::move(factories));
    bool ok = app_->didFinishLaunching();
    director().setRenderer(renderer_.get());  // start-up keeps it; said again for clarity
    return ok;
  }
  // Start-up and the splash until the menu shows.
  bool start_to_menu() {
    if (!start()) return false;
    for (int i = 0; i < 40 && shown_id() != 0; ++i) step(0.1f);
    return shown_id() == 0;
  }
  void step(float dt) {
    director().step(dt);
    glFinish();
  }
  // Steps by `dt` until `seconds` of game time have passed.
  void advance(float seconds, float dt = 1.0f / 60) {
    for (float passed = 0; passed + dt / 2 < seconds && !director().isEnded(); passed += dt) step(dt);
  }
  static int shown_id() {
    BaseScene* screen = get_running_screen();
    return screen ? screen->getID() : -1;
  }

 private:
  bool keep_data_;
  std::filesystem::path data_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::GlRenderer> renderer_;
  platform::RecordingHttpClient http_;
  std::unique_ptr<AppDelegate> app_;
};

}  // namespace bench
