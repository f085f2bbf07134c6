// What each of the bonus, settings, about and other-games screens does on
// entry and on leaving: the researcher achievement once every main screen
// has been seen, and the notice of an achievement unlocked while it shows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "platform/base/ref_ptr.h"
#include "platform/resources/file_utils.h"
#include "scenes/bonus_scenes_fixture.h"
#include "service_screens/achievements_dialog.h"
#include "services/achievements.h"
#include "services/game_services_manager.h"
#include "ui/game_message_box.h"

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

// The nodes below `root` without a name; the framed box's fill and frame
// are named by the box's own code, not by the screens.
std::vector<std::string> unnamed(platform::Node* root) {
  return node_paths::unnamed(root, [](const platform::Node& node) { return dynamic_cast<const GameMessageBox*>(&node); });
}

TEST_F(BonusScenesTest, EveryNodeOfEachScreenHasAName) {
  start();
  for (int id : kScreens) {
    open(id);
    EXPECT_EQ(unnamed(screen()), std::vector<std::string>{}) << id;
    get_scene_manager()->SwitchSceneBack();
  }
}

// White titles over the corner pieces' white ends cannot be read: on a tall
// phone the gap between them is narrower than the title's area.
TEST_F(BonusScenesTest, EachTitleStaysBetweenTheCornerPiecesOnATallPhone) {
  use_device({1080, 2400}, "ru");
  start();
  for (int id : kScreens) {
    open(id);
    platform::Rect title = node("header")->getBoundingBox();
    EXPECT_GE(title.getMinX(), node("top_left")->getBoundingBox().getMaxX()) << id;
    EXPECT_LE(title.getMaxX(), node("top_right")->getBoundingBox().getMinX()) << id;
    get_scene_manager()->SwitchSceneBack();
  }
}

}  // namespace
}  // namespace bonus_test
