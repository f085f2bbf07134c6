/*
 * Builds the scene the plug-in tests run on and moves time by hand, so frames pass only in
 * run_for(). That method raises g_stepping around its steps, and record() clears
 * on_main_thread_only for the rest of the test when a callback comes outside them or on another
 * thread. The scene's own listeners count the touches and keys that overlays let through.
 */
#include "plugin_fixture.h"

#include <cstdio>
#include <thread>

#include "platform/base/autorelease_pool.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/events/touch_listener.h"
#include "platform/resources/file_utils.h"
#include "platform/runtime/director.h"

namespace {

// Taken during static initialisation, which runs on the thread that starts the program.
const std::thread::id kMainThread = std::this_thread::get_id();
bool g_stepping = false;

}  // namespace

void RecordingListeners::record(const std::string& call) {
  // Callbacks belong inside a frame of the director, on the main thread.
  if (std::this_thread::get_id() != kMainThread || !g_stepping) on_main_thread_only = false;
  calls.push_back(call);
}

void RecordingListeners::onReward(const std::string& placement, const std::string& currency, double amount) {
  char text[64];
  // %g leaves out trailing zeros, so an amount of 3.0 is recorded as "3".
  std::snprintf(text, sizeof text, "%g", amount);
  record("reward " + placement + " " + currency + " " + text);
}

void RecordingListeners::onAchievementsLoaded(bool succeeded, const std::string& json) {
  last_json = json;
  record(std::string("loaded ") + (succeeded ? "ok" : "failed"));
}

void PluginTest::SetUp() {
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({std::string(STARLOOM_ASSETS_DIR) + "/fonts/md"});
  files.setWritablePath(dir_.folder("writable"));
  auto* director = platform::Director::getInstance();
  director->reset();
  scene_ = platform::Scene::create();
  director->runWithScene(scene_);
  auto* below = platform::TouchListener::create();
  // The lambda holds its own share of the counter and not the fixture, so it stays valid even if
  // the listener outlives the test object.
  below->onTouchBegan = [count = touches_below_](platform::Touch*) {
    ++*count;
    return true;
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, scene_);
  auto* keys = platform::KeyboardListener::create();
  // One handler serves both events, so a full press of a key counts as two.
  keys->onKeyPressed = keys->onKeyReleased = [count = keys_below_](platform::KeyCode) { ++*count; };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene_);
  run_for(0.1f);
}

void PluginTest::TearDown() {
  platform::Director::getInstance()->reset();
  platform::AutoreleasePool::current().clear();
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({});
  files.setWritablePath("");
}

void PluginTest::run_for(float seconds) {
  g_stepping = true;
  // Rounds to the nearest whole frame: 1.1 s gives 11 frames and 0.05 s gives one, but 0.04 s
  // gives none.
  for (int frames = int(seconds * 10 + 0.5f); frames > 0; --frames) platform::Director::getInstance()->step(0.1f);
  g_stepping = false;
}

void PluginTest::tap_centre() {
  const platform::Size& size = platform::Director::getInstance()->getWinSize();
  platform::Director::getInstance()->getEventDispatcher()->injectTap({size.width / 2, size.height / 2});
}

// Runs outside run_for(), so a provider callback made straight from the key handler would be
// marked as out of place.
void PluginTest::press_back() {
  auto* events = platform::Director::getInstance()->getEventDispatcher();
  events->injectKeyPressed(platform::kKeyBack);
  events->injectKeyReleased(platform::kKeyBack);
}

platform::Node* PluginTest::top_child() const {
  const auto& children = scene_->getChildren();
  return children.empty() ? nullptr : children.back();
}
