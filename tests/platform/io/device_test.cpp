/*
 * Checks what the game asks of the device (language, dpi, opening links) and which application
 * object is current. These are process-wide values, so each case puts back what it changes:
 * LocaleEnv does it for the environment, the others by setting the default again. Links go to a
 * recording opener, so no browser is started.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/runtime/application.h"
#include "platform/runtime/desktop_url_opener.h"
#include "platform/runtime/device.h"
#include "platform/runtime/recording_url_opener.h"

using platform::Device;

namespace {

// Sets the three locale variables for one case and puts them back after.
class LocaleEnv {
 public:
  // A null argument unsets the variable, while "" sets it to empty; the cases below need both.
  LocaleEnv(const char* all, const char* messages, const char* lang) {
    for (int i = 0; i < 3; ++i) {
      const char* old = std::getenv(kNames[i]);
      // Copied, because the text getenv() points to may change with the setenv() that follows.
      // had_ keeps apart a variable that was empty and one that was not set.
      saved_[i] = old ? old : "";
      had_[i] = old != nullptr;
    }
    apply(0, all);
    apply(1, messages);
    apply(2, lang);
  }
  ~LocaleEnv() {
    for (int i = 0; i < 3; ++i) apply(i, had_[i] ? saved_[i].c_str() : nullptr);
  }

 private:
  static void apply(int i, const char* value) {
    if (value) setenv(kNames[i], value, 1); else unsetenv(kNames[i]);
  }
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string saved_[3];
  bool had_[3];
};

}  // namespace

// LC_ALL comes before LC_MESSAGES, and that before LANG. An empty variable is passed over, so ""
// with ro_RO gives "ro", but POSIX counts as set and gives "en" even with a Russian LANG. The code
// ends at "_" or "@".
TEST(Device, LanguageComesFromTheFirstLocaleVariableSet) {
  struct Case {
    const char *all, *messages, *lang, *expected;
  } cases[] = {
      {nullptr, nullptr, "ru_RU.UTF-8", "ru"},
      {"uk_UA.UTF-8", "de_DE", "ru_RU.UTF-8", "uk"},
      {"", "ro_RO", "en_US", "ro"},
      {nullptr, nullptr, "be", "be"},
      {nullptr, nullptr, "de_DE@euro", "de"},
      {nullptr, nullptr, "C", "en"},
      {"POSIX", nullptr, "ru_RU", "en"},
      {nullptr, nullptr, nullptr, "en"},
  };
  for (const auto& c : cases) {
    LocaleEnv env(c.all, c.messages, c.lang);
    EXPECT_EQ(Device::languageCode(), c.expected) << (c.lang ? c.lang : "(no LANG)");
  }
}

TEST(Device, AGivenLanguageOverridesTheLocaleUntilCleared) {
  LocaleEnv env(nullptr, nullptr, "ru_RU.UTF-8");
  Device::setLanguageCode("en");
  EXPECT_EQ(Device::languageCode(), "en");
  // An empty code takes the override away, and the locale is read again.
  Device::setLanguageCode("");
  EXPECT_EQ(Device::languageCode(), "ru");
}

TEST(Device, DpiDefaultsTo160AndIgnoresNonsense) {
  EXPECT_EQ(Device::dpi(), 160);
  // Zero is ignored and the value before it stays.
  Device::setDpi(0);
  EXPECT_EQ(Device::dpi(), 160);
  Device::setDpi(200);
  EXPECT_EQ(Device::dpi(), 200);
  Device::setDpi(160);
}

TEST(Device, LinksGoThroughTheOpenerInUse) {
  platform::RecordingUrlOpener opener;
  Device::setUrlOpener(&opener);
  EXPECT_TRUE(Device::openURL("https://example.org/a"));
  opener.answer = false;
  EXPECT_FALSE(Device::openURL("mailto:me@example.org"));
  // The opener lives on this stack, so the device must let go of it before the test ends.
  Device::setUrlOpener(nullptr);
  EXPECT_EQ(opener.urls, (std::vector<std::string>{"https://example.org/a", "mailto:me@example.org"}));
}

TEST(Device, DesktopOpenerTakesOnlyWebAndMailLinks) {
  using platform::DesktopUrlOpener;
  // The scheme is matched without regard to case.
  for (const char* ok : {"http://a.b", "HTTPS://a.b/c?d=1;e", "mailto:x@y.z"})
    EXPECT_TRUE(DesktopUrlOpener::isAllowed(ok)) << ok;
  // A good scheme is not enough: an address without a host, with a line break inside or with a
  // space in front is refused too.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "",
                          "https://a.b/\nx", "ftp://a.b", " https://a.b"})
    EXPECT_FALSE(DesktopUrlOpener::isAllowed(bad)) << bad;
  // open() applies the same rule itself, so a caller that did not ask isAllowed() is also refused.
  EXPECT_FALSE(DesktopUrlOpener().open("file:///etc/passwd"));
}

namespace {

struct CountingApp : platform::Application {
  bool didFinishLaunching() override { return true; }
  void didEnterBackground() override {}
  void willEnterForeground() override {}
};

}  // namespace

// The object becomes current when built and stops being so when destroyed; the inner block ends
// its life before the last check.
TEST(Application, TheLiveApplicationIsCurrent) {
  EXPECT_EQ(platform::Application::current(), nullptr);
  {
    CountingApp app;
    EXPECT_EQ(platform::Application::current(), &app);
  }
  EXPECT_EQ(platform::Application::current(), nullptr);
}
