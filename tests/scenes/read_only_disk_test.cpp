// The bonus and settings screens on a disk that stopped taking writes: the
// taps go through, each refused write is logged once by its name, the screen
// shows what was chosen, and the choice is stored once the disk is back.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_names.h"
#include "base/registry.h"
#include "managers/game_sound_manager.h"
#include "scenes/bonus_scenes_fixture.h"
#include "scenes/gift_scene.h"
#include "support/disk_faults.h"
#include "support/log_capture.h"

namespace bonus_test {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;

// Both tests go through three phases whose order matters: the starting state is stored while
// writes still work, make_read_only() has them refused during the taps, and make_writable() comes
// before the stored values are read. In between, the screen is compared with the choice made, and
// the lines gathered in log_ with the store calls that had to fail.
class ReadOnlyDiskTest : public BonusScenesTest {
 protected:
  void make_read_only() { disk_faults::read_only(*store().settings_connection()); }
  // The disk takes writes again, and a write carries what was kept.
  void make_writable() {
    disk_faults::writable(*store().settings_connection());
    // Any write that succeeds would do; the launch count serves only to carry the kept changes
    // along, and zero kept afterwards means none is still waiting.
    store().updateLaunchCount(1);
    ASSERT_EQ(store().kept_changes(), 0u);
  }
  long failures(const std::string& call) const {
    return std::count_if(log_.lines.begin(), log_.lines.end(), [&](const std::string& line) {
      // The text on both sides of the name makes it match whole, so a call whose name merely
      // begins the same isn't counted.
      return line.find("store call " + call + " failed: ") != std::string::npos;
    });
  }
  // Takes failures from any source, so that the tests can demand that each one is a store call.
  std::vector<std::string> failure_lines() const {
    std::vector<std::string> found;
    for (const std::string& line : log_.lines)
      if (line.find("failed") != std::string::npos) found.push_back(line);
    return found;
  }
  // A node that doesn't exist counts as not visible.
  bool visible(const std::string& path) const { return node(path) && node(path)->isVisible(); }

  LogCapture log_;
};

TEST_F(ReadOnlyDiskTest, ABonusScreenPurchaseGoesOnAndIsStoredOnceTheDiskIsBack) {
  start();
  // Stored before the disk is closed to writes: the purchase takes 30 of these 100, which leaves
  // the 70 expected on screen and later in the store.
  store().updateGetonAmnt(100);
  store().updateLayoutIdx(lt_default);
  open(GE_GIFT_SCENE);
  make_read_only();

  EXPECT_NO_THROW(tap("panel/cell_" + std::to_string(unsigned(pk_layout_blue))));
  EXPECT_NO_THROW(tap_dialog_button("Yes"));
  EXPECT_NO_THROW(tap_dialog_button("OK"));

  ASSERT_EQ(shown_id(), GE_GIFT_SCENE);
  auto* gifts = dynamic_cast<GiftScene*>(screen());
  ASSERT_NE(gifts, nullptr);
  EXPECT_FALSE(gifts->get_lock(pk_layout_blue)->isVisible());
  EXPECT_EQ(gifts->get_counter()->getString(), "70");
  EXPECT_EQ(failures("updateLayoutIdx"), 1);
  EXPECT_EQ(failures("updateGetonAmnt"), 1);
  // Unlike the two calls above, this one may be refused more than once during a purchase.
  EXPECT_GE(failures("updateGiftValue"), 1);
  EXPECT_THAT(failure_lines(), Each(HasSubstr("store call ")));

  make_writable();
  EXPECT_EQ(store().getGiftValue(pk_layout_blue), 3);
  EXPECT_EQ(store().getLayoutIdx(), int(lt_blue));
  EXPECT_EQ(store().getGetonAmnt(), 70);
}

TEST_F(ReadOnlyDiskTest, TheSettingsSwitchesGoOnAndAreStoredOnceTheDiskIsBack) {
  start();
  open(GE_SETTINGS_SCENE);
  make_read_only();

  EXPECT_NO_THROW(tap("SettingsDialog/sound"));
  EXPECT_NO_THROW(tap("SettingsDialog/consent"));

  EXPECT_TRUE(visible("SettingsDialog/sound_off"));
  EXPECT_FALSE(get_sound_manager()->isSoundEffectsAvailable());
  auto* consent = dynamic_cast<platform::Label*>(node("SettingsDialog/consent"));
  ASSERT_NE(consent, nullptr);
  EXPECT_EQ(consent->getString(), "Yes");
  // The consent reaches analytics at once, even though its write to the store was refused.
  EXPECT_THAT(kit_.calls, ::testing::Contains("analytics.consent true"));
  EXPECT_EQ(failures("updateSoundState"), 1);
  EXPECT_EQ(failures("updatePersonalADAllowedState"), 1);
  EXPECT_THAT(failure_lines(), Each(HasSubstr("store call ")));

  make_writable();
  EXPECT_FALSE(store().getSoundState());
  EXPECT_TRUE(store().getPersonalADAllowedState());
}

}  // namespace
}  // namespace bonus_test
