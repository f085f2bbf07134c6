// What each of the bonus, settings, about and other-games screens does on
// entry and on leaving: the researcher achievement once every main screen
// has been seen, and the notice of an achievement unlocked while it shows.
#include <gmock/gmock.h>

#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "platform/base/ref_ptr.h"
#include "platform/resources/file_utils.h"
#include "scenes/bonus_scenes_fixture.h"
#include "service_screens/achievements_dialog.h"
#include "services/achievements.h"
#include "services/game_services_manager.h"

namespace bonus_test {
namespace {

constexpr int kScreens[] = {GE_SETTINGS_SCENE, GE_ABOUT_SCENE, GE_OTHER_GAMES_SCENE, GE_GIFT_SCENE};

TEST_F(BonusScenesTest, EachScreenGrantsTheResearcherWhenItCompletesTheVisits) {
  for (int id : kScreens) {
    SCOPED_TRACE(id);
    platform::FileUtils::instance().setWritablePath(dir_.folder("visits_" + std::to_string(id)));
    start();
    store().updateScenesVisitsState(0x3F & ~(1 << id));
    ASSERT_FALSE(unlocked(ach_researcher));
    open(id);
    EXPECT_EQ(store().getScenesVisitsState() & 0x3F, 0x3F);
    EXPECT_TRUE(unlocked(ach_researcher));
    TearDown();
    SetUp();
  }
}

TEST_F(BonusScenesTest, EachScreenShowsTheNoticeOfAnUnlockInPlaceOfItsDialogUntilItIsLeft) {
  start();
  std::size_t achievement = ach_humanoid;
  for (int id : kScreens) {
    SCOPED_TRACE(id);
    open(id);
    platform::RefPtr<platform::Node> own(platform::Node::create());
    screen()->add_dialog(own.get());
    get_services_manager()->unlock_achievement(achievement++);
    EXPECT_TRUE(is_achievement_notice(screen()->get_dialog()));
    EXPECT_EQ(own->getParent(), nullptr);
    get_scene_manager()->SwitchSceneBack();
    get_services_manager()->unlock_achievement(achievement++);
    EXPECT_FALSE(screen()->has_openned_dialogs());  // nothing is addressed to a screen left
  }
}

}  // namespace
}  // namespace bonus_test
