/*
 * Checks how the desktop host activity answers static calls made by class and method name. The two
 * queries are answered from the program's settings first, then from environment variables, then
 * from the defaults false and 3. The activity is a single shared instance, so the fixture clears
 * the variables and settings around each case.
 */
#include "host/desktop_host_activity.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using host::DesktopHostActivity;
using host::DesktopHostSettings;
using host::kActivityClass;

// Each case starts from a player who set nothing.
class DesktopHost : public ::testing::Test {
 protected:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  // Runs before a case because the shell may have set the variables, and after it so that nothing
  // leaks into later tests.
  static void clear() {
    unsetenv("STARLOOM_ANDROID_RU");
    unsetenv("STARLOOM_AD_CONSENT");
    DesktopHostActivity::instance().setSettings({});
  }
  static bool android_ru() { return activity().callStaticBooleanMethod(kActivityClass, "isAndroidRU"); }
  static int ad_state() { return activity().callStaticIntMethod(kActivityClass, "getPersonalAdState"); }
  static DesktopHostActivity& activity() { return DesktopHostActivity::instance(); }
};

TEST_F(DesktopHost, FirstTimePlayerIsNotRussianAndIsAskedForConsent) {
  EXPECT_FALSE(android_ru());
  EXPECT_EQ(ad_state(), 3);
}

TEST_F(DesktopHost, EnvironmentAnswersWhenTheProgramSetsNothing) {
  const struct {
    const char* android_ru;
    const char* consent;
    bool expected_ru;
    int expected_state;
  } cases[] = {
      {"1", "1", true, 1},  {"true", "4", true, 4},   {"yes", "2", true, 2},
      {"0", "0", false, 0}, {"off", "-7", false, -7}, {"maybe", "x3", false, 3},  // unreadable: logged, defaults kept
      {"", "", false, 3},
  };
  // There is no reset between rows, so this also requires that a changed variable shows in the
  // next call. The state -7 has to come through without clamping.
  for (const auto& c : cases) {
    setenv("STARLOOM_ANDROID_RU", c.android_ru, 1);
    setenv("STARLOOM_AD_CONSENT", c.consent, 1);
    EXPECT_EQ(android_ru(), c.expected_ru) << c.android_ru;
    EXPECT_EQ(ad_state(), c.expected_state) << c.consent;
  }
}

TEST_F(DesktopHost, ProgramSettingsWinOverTheEnvironment) {
  setenv("STARLOOM_ANDROID_RU", "0", 1);
  setenv("STARLOOM_AD_CONSENT", "1", 1);
  activity().setSettings(DesktopHostSettings{true, 2});
  EXPECT_TRUE(android_ru());
  EXPECT_EQ(ad_state(), 2);
  // Replaces both earlier settings: nullopt hands isAndroidRU back to the variable "0", while 4
  // still wins over the variable "1".
  activity().setSettings(DesktopHostSettings{std::nullopt, 4});
  EXPECT_FALSE(android_ru());
  EXPECT_EQ(ad_state(), 4);
}

TEST_F(DesktopHost, UnknownMethodsAndClassesAnswerSafeDefaults) {
  setenv("STARLOOM_ANDROID_RU", "1", 1);
  EXPECT_FALSE(activity().callStaticBooleanMethod(kActivityClass, "isTablet"));
  // The method exists but answers a boolean; asked for as an int it gives 0, even with the
  // variable at "1".
  EXPECT_EQ(activity().callStaticIntMethod(kActivityClass, "isAndroidRU"), 0);
  EXPECT_FALSE(activity().callStaticBooleanMethod("org/other/Activity", "isAndroidRU"));
  EXPECT_EQ(activity().callStaticIntMethod("org/other/Activity", "getPersonalAdState"), 0);
  // Has no expectation: the case only needs an unknown void method to return normally.
  activity().callStaticVoidMethod(kActivityClass, "vibrate");
}

TEST_F(DesktopHost, KeepScreenOnInhibitsTheScreenSaverUntilReleased) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // SDL 2 turns the screen saver off by default, so without this line the first expectation could
  // pass even if keepScreenON did nothing.
  SDL_EnableScreenSaver();
  activity().callStaticVoidMethod(kActivityClass, "keepScreenON");
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  activity().callStaticVoidMethod(kActivityClass, "keepScreenOFF");
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
