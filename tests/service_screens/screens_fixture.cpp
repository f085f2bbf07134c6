/*
 * Prepares and clears away the surroundings that the service-screen tests share. The constructor
 * sets the file paths before SetUp() opens the store; SetUp() then installs recording objects for
 * the host, plug-ins, network and links and shows a scene with a tap-counting button beneath every
 * dialog. TearDown() takes the recorders out again, so that no global pointer outlives the fixture
 * that owns them.
 */
#include "screens_fixture.h"

#include "app/main_application.h"
#include "base/locales.h"
#include "managers/device_utils.h"
#include "platform/runtime/device.h"
#include "ui/buttons.h"
#include "ui/large_screen.h"

namespace screens_test {

void run_for(float seconds) {
  constexpr float kFrame = 1.0f / 60;
  // The half frame absorbs rounding in the sum: 0.1 s gives exactly 6 frames, never a seventh.
  for (float done = 0; done + kFrame / 2 < seconds; done += kFrame) director().step(kFrame);
}

ScreensTest::ScreensTest() {
  auto& files = platform::FileUtils::instance();
  files.addSearchPath("db");
  files.setWritablePath(dir_.folder("writable"));
}

void ScreensTest::SetUp() {
  ASSERT_TRUE(env_.loaded);
  ASSERT_TRUE(env_.store->init());
  forget_large_screen();
  ge_cur_locale = GE_LOCALE_EN;
  host::HostActivity::setCurrent(&host_);
  plugins::PluginKit::setCurrent(&kit_);
  platform::HttpClient::setCurrent(&http_);
  platform::Device::setUrlOpener(&links_);
  g_check_for_rate_dialog = true;
  scene_ = env_.show_scene();
  ASSERT_NE(scene_, nullptr);
  // A button of the screen under every dialog, covering the whole screen.
  auto* below = platform::Node::create();
  below->setContentSize(scene_->getContentSize());
  scene_->addChild(below);
  make_one_state_increasing_button(below, [this] { ++below_taps_; }, 1, true);
}

void ScreensTest::TearDown() {
  g_check_for_rate_dialog = false;
  platform::Device::setUrlOpener(nullptr);
  platform::HttpClient::setCurrent(nullptr);
  plugins::PluginKit::setCurrent(nullptr);
  host::HostActivity::setCurrent(nullptr);
  forget_large_screen();
  ge_cur_locale = GE_LOCALE_RU;
  platform::FileUtils::instance().setWritablePath("");
}

void ScreensTest::tap(const std::string& path) {
  platform::Node* node = find(scene_, path);
  ASSERT_NE(node, nullptr) << path;
  events().injectTap(world_centre(node));
  run_for(0.1f);
}

void ScreensTest::set_online(bool online) {
  check_for_internet();
  // Answers until nothing is pending, so requests left over from earlier get the same result.
  while (http_.pending() > 0)
    http_.answerNext(online ? platform::RecordingHttpClient::ok() : platform::RecordingHttpClient::failure());
}

}  // namespace screens_test
