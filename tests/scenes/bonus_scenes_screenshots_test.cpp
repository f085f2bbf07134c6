// The bonus, settings, about, other-games and exit screens as drawn on a
// phone and a tablet, written to <build>/screenshots/ for a person to look
// at: the bonus screen with none, some and all bonuses bought in each
// design, the settings in both languages with the language selector.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "game/presents_kind.h"
#include "platform/gfx/offscreen.h"
#include "scenes/bonus_scenes_fixture.h"
#include "ui/large_screen.h"

namespace bonus_test {
namespace {

namespace fs = std::filesystem;

class BonusScreenshotsTest : public BonusScenesTest {
 protected:
  // Makes the folder if needed and runs a frame before saving. A failed write is only an EXPECT,
  // so the remaining pictures are still made.
  void save(platform::test::Offscreen& gl, const std::string& name) {
    fs::path folder = fs::path(STARLOOM_BINARY_DIR) / "screenshots";
    fs::create_directories(folder);
    gl.frame();
    std::string error;
    EXPECT_TRUE(gl.renderer->saveFrameAsPng((folder / (name + ".png")).string(), error)) << error;
  }
  // Fills the store for one picture. A stored value is 0 for not bought, 1 for bought but switched
  // off and 3 for bought and on. The screen has to be opened after this call to show the values.
  void set_gifts(int design, const char* state) {
    std::string s = state;
    for (unsigned kind = 0; kind < kPresentsKindCount; ++kind) {
      int value = 0;
      // "all" mixes both looks in one picture: odd kinds are on, even ones off. The crystals stay
      // at 0, because buying them never marks their cell as owned.
      if (s == "all" && kind != pk_crystalls) value = kind % 2 ? 3 : 1;
      if (s == "some" && (kind == pk_clock || kind == pk_font_intro || kind == pk_kosmoguard)) value = 3;
      if (s == "some" && kind == pk_blitz) value = 1;
      bool design_cell = kind >= pk_layout_violett && kind <= pk_layout_blue;
      // Overrides the value chosen above for the design cells, so that at most one is on, the one
      // numbered design + 1: design 2 turns on kind 3. If that number lies outside the design
      // range, no design cell is on.
      if (design_cell && s != "none") value = kind == unsigned(design) + 1 ? 3 : (s == "all" ? 1 : 0);
      store().updateGiftValue(kind, value);
    }
    store().updateLayoutIdx(design);
    // 12345 has five digits, enough to make the counter shrink.
    store().updateGetonAmnt(s == "none" ? 15 : s == "some" ? 12345 : 240);
  }
};

TEST_F(BonusScreenshotsTest, TheScreensOnAPhoneAndATablet) {
  struct Device {
    platform::Size frame;
    const char* name;
  };
  for (Device device : {Device{kPhone, "phone"}, Device{kTablet, "tablet"}}) {
    SCOPED_TRACE(device.name);
    platform::test::Offscreen gl(int(device.frame.width), int(device.frame.height));
    ASSERT_TRUE(gl.ready());
    use_device(device.frame, "en");
    start();
    std::string prefix = std::string("bonus_scenes_") + device.name + "_";
    for (int design = 0; design <= 4; ++design) {
      for (const char* state : {"none", "some", "all"}) {
        set_gifts(design, state);
        open(GE_GIFT_SCENE);
        // The cells fade in one after another, the last being opaque by 4 s; an earlier picture
        // would show them half faded.
        advance(4, 0.5f);
        save(gl, prefix + "gifts_design" + std::to_string(design) + "_" + state);
        // Leaving the screen lets the next open() build it from the values stored for the next
        // picture.
        get_scene_manager()->SwitchSceneBack();
      }
    }
    store().updateLayoutIdx(4);
    open(GE_SETTINGS_SCENE);
    save(gl, prefix + "settings_en");
    tap("SettingsDialog/language");
    save(gl, prefix + "language_selector");
    tap_in_dialog("LanguageSelector/ru");
    save(gl, prefix + "settings_ru");
    open(GE_ABOUT_SCENE);
    save(gl, prefix + "about_ru");
    get_scene_manager()->SwitchSceneBack();
    // Back in the settings, the language is returned to English for the second about picture and
    // those after it.
    tap("SettingsDialog/language");
    tap_in_dialog("LanguageSelector/en");
    open(GE_ABOUT_SCENE);
    save(gl, prefix + "about_en");
    get_scene_manager()->SwitchSceneBack();
    tap("SettingsDialog/more_games");
    save(gl, prefix + "other_games");
    // Three steps back: from the other games to the settings, from there to the menu, and from the
    // menu to the exit screen.
    get_scene_manager()->SwitchSceneBack();
    get_scene_manager()->SwitchSceneBack();
    get_scene_manager()->SwitchSceneBack();  // from the menu: the exit screen
    save(gl, prefix + "exit_screen");
    // Gives the next device a fresh game. After the last device the SetUp() still matters, as it
    // pairs with the TearDown() that the test framework calls itself.
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace bonus_test
