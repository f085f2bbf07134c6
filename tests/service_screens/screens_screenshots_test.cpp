// Screenshots of the service dialogs in both languages on a phone (720 x
// 1280, medium set) and a tablet (1536 x 2048, high set), written to
// <build>/screenshots/ for a person to look at: the two rate dialogs, the
// consent question, and the achievement notice at rest (2 s in) with the
// longest title and description of each language. The run also checks the
// area each dialog takes on that screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/locales.h"
#include "platform/gfx/offscreen.h"
#include "platform/runtime/device.h"
#include "service_screens/achievements_dialog.h"
#include "service_screens/dialog_gdpr.h"
#include "service_screens/rate_dialogs.h"
#include "services/achievements.h"
#include "ui/large_screen.h"
#include "ui/message_box_test_env.h"

namespace {

using platform::Node;

struct Screen {
  const char* name;
  int width, height, dpi;
  const char* set;
  float rate_w, rate_h;  // the rate dialogs' area on the overlay
};

constexpr Screen kPhone{"phone", 720, 1280, 320, "md", 0.9f, 0.7f};
constexpr Screen kTablet{"tablet", 1536, 2048, 264, "hd", 0.64f, 0.48f};

// The largest shape of `aspect` (height : width) inside w x h of the screen.
platform::Size fitted(const Screen& screen, float w, float h, float aspect) {
  float width = w * screen.width, height = h * screen.height;
  return height > width * aspect ? platform::Size(width, width * aspect) : platform::Size(height / aspect, height);
}

void expect_shape(const Node* dialog, const platform::Size& expected, const std::string& what) {
  ASSERT_NE(dialog, nullptr) << what;
  EXPECT_NEAR(dialog->getContentSize().width, expected.width, 0.5f) << what;
  EXPECT_NEAR(dialog->getContentSize().height, expected.height, 0.5f) << what;
}

// The achievement whose title and description are longest together.
std::size_t longest_texts(GameStringManager& strings) {
  std::size_t longest = 0, best = 0;
  for (std::size_t value = 0; value < kAchievementsCount; ++value) {
    std::size_t length = std::char_traits<char32_t>::length(
                             strings.get_localized_string(achievement_title_string(value), ge_cur_locale)) +
                         std::char_traits<char32_t>::length(
                             strings.get_localized_string(achievement_description_string(value), ge_cur_locale));
    if (length > longest) longest = length, best = value;
  }
  return best;
}

void shoot(const Screen& screen) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(STARLOOM_BINARY_DIR) / "screenshots";
  fs::create_directories(folder);
  platform::test::Offscreen offscreen(screen.width, screen.height);
  ASSERT_TRUE(offscreen.ready());
  platform::Director::getInstance()->setFrameSize(platform::Size(float(screen.width), float(screen.height)));
  platform::Device::setDpi(screen.dpi);
  forget_large_screen();
  message_box_test::Environment env(screen.set);
  ASSERT_TRUE(env.loaded);
  auto save = [&](const std::string& name) {
    offscreen.frame();
    std::string error;
    EXPECT_TRUE(offscreen.renderer->saveFrameAsPng((folder / (name + "_" + screen.name + ".png")).string(), error))
        << error;
  };
  for (GameLocales locale : {GE_LOCALE_EN, GE_LOCALE_RU}) {
    ge_cur_locale = locale;
    std::string lang = get_locale_name(locale);
    SCOPED_TRACE(std::string(screen.name) + " " + lang);
    message_box_test::DialogScene* scene = env.show_scene();
    platform::Size rate_shape = fitted(screen, screen.rate_w, screen.rate_h, 0.9f);

    Node* overlay = show_dialog_rate(scene);
    ASSERT_NE(overlay, nullptr);
    expect_shape(overlay->getChildByName("RateDialogStart"), rate_shape, "RateDialogStart");
    save("rate_dialog_start_" + lang);

    overlay = show_dialog_rate_2(scene, {}, {}, {});
    ASSERT_NE(overlay, nullptr);
    expect_shape(overlay->getChildByName("RateDialog"), rate_shape, "RateDialog");
    save("rate_dialog_" + lang);

    overlay = show_dialog_gdpr(scene, {});
    ASSERT_NE(overlay, nullptr);
    expect_shape(overlay->getChildByName("Dialog_GDPR"), fitted(screen, 0.86f, 0.8f, 1.3f), "Dialog_GDPR");
    save("dialog_gdpr_" + lang);

    scene->close_all_dialogs();
    std::size_t achievement = longest_texts(*env.strings);
    overlay = show_achievement(scene, achievement, {});
    ASSERT_NE(overlay, nullptr);
    for (int frame = 0; frame < 120; ++frame) platform::Director::getInstance()->step(1.0f / 60);
    Node* panel = overlay->getChildByName("AchievementsDialog");
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->getPositionX(), 0.5f * screen.width, 0.5f);
    expect_shape(panel, fitted(screen, 1.0f, 0.19f, 0.26f), "AchievementsDialog");
    save(std::string("achievement_notice_") + achievement_internal_name(achievement) + "_" + lang);
  }
  ge_cur_locale = GE_LOCALE_RU;
  forget_large_screen();
}

TEST(ServiceScreenshots, BothLanguagesOnAPhoneAndATablet) {
  for (const Screen* screen : {&kPhone, &kTablet}) {
    SCOPED_TRACE(screen->name);
    shoot(*screen);
  }
}

}  // namespace
