// The achievement notice over a game screen: its slide, its close on a
// touch or at the end, and what it leaves to the dialogs around it.
#include <algorithm>
#include <string>

#include "platform/events/keyboard_listener.h"
#include "platform/scene/label.h"
#include "screens_fixture.h"
#include "service_screens/achievements_dialog.h"
#include "services/achievements.h"
#include "ui/dialogs.h"

namespace screens_test {
namespace {

using platform::Vec2;

class NoticeTest : public ScreensTest {
 protected:
  // The callback counts its run and then closes the dialogs. closes_ therefore tells a close that
  // went through the callback from one that passed it by, as with the back key.
  platform::Node* show(std::size_t achievement = ach_pilot) {
    return show_achievement(scene_, achievement, [this] {
      ++closes_;
      scene_->close_all_dialogs();
    });
  }
  // Looked up afresh at each call, since a notice can be replaced or closed between two checks;
  // null when none is shown.
  platform::Node* panel() { return find(scene_, "AchievementNotice/AchievementsDialog"); }
  int closes_ = 0;
};

TEST_F(NoticeTest, SlidesInStaysAndSlidesOutThenClosesOnce) {
  platform::Node* overlay = show();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(scene_->get_dialog(), overlay);
  EXPECT_TRUE(is_achievement_notice(overlay));
  EXPECT_FALSE(has_dialog_besides_notice(*scene_));
  const platform::Size& screen = scene_->getContentSize();
  const platform::Vec2 rest(0.5f * screen.width, 0.92f * screen.height);
  ASSERT_NE(panel(), nullptr);
  // The panel starts a little more than a screen width left of its place. On a screen 1000 wide it
  // rests at 500 and starts at 500 - 1020 = -520.
  EXPECT_FLOAT_EQ(panel()->getPositionX(), rest.x - 1.02f * screen.width);
  EXPECT_FLOAT_EQ(panel()->getPositionY(), rest.y);

  // The checks follow one time line: moving in at 0.5 s, at rest at 1.0 s and still at 4.9 s,
  // moving out at 5.5 s, closed by 6.0 s.
  run_for(0.5f);
  EXPECT_GT(panel()->getPositionX(), rest.x - 1.02f * screen.width);
  EXPECT_LT(panel()->getPositionX(), rest.x);
  run_for(0.5f);
  EXPECT_NEAR(panel()->getPositionX(), rest.x, 0.01f);
  run_for(3.9f);
  EXPECT_NEAR(panel()->getPositionX(), rest.x, 0.01f);
  run_for(0.6f);
  // An assertion that stops the test, because after a close panel() would be null and the next
  // line would call through it.
  ASSERT_EQ(closes_, 0);
  EXPECT_GT(panel()->getPositionX(), rest.x);
  run_for(0.5f);
  EXPECT_EQ(closes_, 1);
  EXPECT_FALSE(scene_->has_openned_dialogs());
  run_for(2);
  EXPECT_EQ(closes_, 1);
}

TEST_F(NoticeTest, ATouchAnywhereClosesItOnceAndGoesNoFurther) {
  ASSERT_NE(show(), nullptr);
  run_for(2);
  events().injectTap({2, 2});  // far from the panel
  EXPECT_EQ(closes_, 1);
  EXPECT_EQ(below_taps_, 0);
  EXPECT_FALSE(scene_->has_openned_dialogs());
  // Runs well past the six seconds a notice lasts, to show that its timed end doesn't run the
  // callback again after the touch.
  run_for(6);
  EXPECT_EQ(closes_, 1);
  // The same tap now reaches the button below, which proves that the notice held the first one
  // back and that the spot itself is covered.
  events().injectTap({2, 2});
  EXPECT_EQ(below_taps_, 1);
}

TEST_F(NoticeTest, TypingGoesOnUnderItButNotUnderADialog) {
  std::string typed;
  auto* keys = platform::KeyboardListener::create();
  keys->onTextInput = [&](const std::string& text) { typed += text; };
  // The listener belongs to the scene itself, so what lies over the scene decides whether the text
  // gets through to it.
  events().addEventListenerWithSceneGraphPriority(keys, scene_);
  ASSERT_NE(show(), nullptr);
  events().injectTextInput("a");
  EXPECT_EQ(typed, "a");
  ASSERT_NE(show_dialog_ok(scene_, "info_icon.png", U"Well done", 0.7f, 2, {}), nullptr);
  events().injectTextInput("b");
  EXPECT_EQ(typed, "a");
}

TEST_F(NoticeTest, ItNeverClosesADialogShownAfterIt) {
  ASSERT_NE(show(), nullptr);
  run_for(1);
  platform::Node* question = show_dialog_y_n(scene_, "question_icon.png", U"Buy it?", 0.7f, 2, {}, {});
  ASSERT_NE(question, nullptr);
  EXPECT_FALSE(is_achievement_notice(question));
  EXPECT_TRUE(has_dialog_besides_notice(*scene_));
  // The notice's time runs out while the question is open. Its callback would close every dialog,
  // so it must not run at all here.
  run_for(6);
  EXPECT_EQ(closes_, 0);
  EXPECT_EQ(scene_->get_dialog(), question);

  // A second notice replaces the first; only the second one's close runs.
  ASSERT_NE(show(ach_ace), nullptr);
  platform::Node* second = show(ach_lord);
  run_for(6.1f);
  // The count began at 0, so a single run is left for the two notices together.
  EXPECT_EQ(closes_, 1);
  EXPECT_NE(scene_->get_dialog(), second);
}

TEST_F(NoticeTest, TheBackKeyClosesItAndItGoesWithItsScene) {
  ASSERT_NE(show(), nullptr);
  events().injectKeyReleased(platform::kKeyBack);
  // The back key removes the notice without the callback; the count below stays at 0 even after
  // the time for its end has passed.
  EXPECT_FALSE(scene_->has_openned_dialogs());
  run_for(6.1f);
  EXPECT_EQ(closes_, 0);

  ASSERT_NE(show(), nullptr);
  run_for(2);
  env_.show_scene();  // the switch drops the old screen with its notice
  // The switch may have freed the old scene. A callback that still ran would call through this
  // pointer, so the test would not miss it.
  scene_ = nullptr;
  run_for(6);
  EXPECT_EQ(closes_, 0);
}

TEST_F(NoticeTest, WithoutACloseCallbackItClosesItself) {
  ASSERT_NE(show_achievement(scene_, ach_ace, {}), nullptr);
  // With no callback to do it, the notice has to take itself off the scene once its six seconds
  // are over.
  run_for(6.1f);
  EXPECT_FALSE(scene_->has_openned_dialogs());
  EXPECT_EQ(show_achievement(nullptr, ach_ace, {}), nullptr);
}

// Where each text must stay: its own rows of the panel (so none runs into
// another or into the band), and the panel's width.
struct text_rows {
  const char* name;
  float y, h;  // centre and height, fractions of the panel
};
// The rows of two texts must not meet. The title takes 0.39 ± 0.095, that is 0.295 to 0.485 of the
// height, and the description 0.2 ± 0.085, which ends at 0.285, just under it.
constexpr text_rows kTexts[] = {{"header", 0.77f, 0.17f}, {"title", 0.39f, 0.19f}, {"description", 0.2f, 0.17f}};

TEST_F(NoticeTest, EveryTextStaysInItsRowsInsideThePanel) {
  for (GameLocales locale : {GE_LOCALE_EN, GE_LOCALE_RU}) {
    ge_cur_locale = locale;
    for (std::size_t value = 0; value < kAchievementsCount; ++value) {
      SCOPED_TRACE(std::string(get_locale_name(locale)) + " " + achievement_internal_name(value));
      // Each call replaces the notice of the round before, so panel() finds the new one.
      ASSERT_NE(show(value), nullptr);
      platform::Node* dialog = panel();
      const platform::Size& size = dialog->getContentSize();
      for (const text_rows& rows : kTexts) {
        auto* label = dynamic_cast<platform::Label*>(dialog->getChildByName(rows.name));
        ASSERT_NE(label, nullptr) << rows.name;
        EXPECT_FALSE(label->getString().empty()) << rows.name;
        // A rectangle starts at its lower left corner, hence half the row's height is taken off
        // its centre.
        platform::Rect allowed(0, (rows.y - rows.h / 2) * size.height, size.width, rows.h * size.height);
        for (size_t i = 0; i < label->getStringLength(); ++i) {
          platform::Sprite* letter = label->getLetter(i);
          if (!letter) continue;  // a space
          platform::Rect box = letter->getBoundingBox();
          // The glyph's middle row: bitmap glyphs carry some air above and below.
          for (Vec2 edge : {Vec2(box.getMinX(), box.getMidY()), Vec2(box.getMaxX(), box.getMidY())}) {
            // A letter's box is in the label's space. Going through world space brings in the
            // label's own place and scale before the point is held against the panel's rows.
            Vec2 at = dialog->convertToNodeSpace(label->convertToWorldSpace(edge));
            ASSERT_TRUE(allowed.containsPoint(at)) << rows.name << " \"" << label->getString() << "\" spills out";
          }
        }
      }
      EXPECT_NE(dialog->getChildByName("icon"), nullptr);
    }
  }
  // One past the last achievement: the panel still appears, but with none of its texts and no
  // icon.
  ASSERT_NE(show(kAchievementsCount), nullptr);
  for (const char* name : {"header", "icon", "title", "description"})
    EXPECT_EQ(panel()->getChildByName(name), nullptr) << name;
}

}  // namespace
}  // namespace screens_test
