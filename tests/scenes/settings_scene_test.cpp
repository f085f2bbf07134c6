// The settings screen as a player uses it: the sound, music and consent
// rows, the language selector and a language change, the links onwards.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_scene_manager.h"
#include "base/locales.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "game/presents_kind.h"
#include "managers/game_sound_manager.h"
#include "platform/events/event_dispatcher.h"
#include "platform/resources/file_utils.h"
#include "scenes/bonus_scenes_fixture.h"
#include "scenes/language_selector.h"
#include "scenes/settings_scene.h"
#include "text/game_string_manager.h"
#include "ui/to_utf8.h"

namespace bonus_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The dynamic casts give null when the screen or the node is missing or of another type, so a null
// from settings() or label() means that something else is there.
class SettingsSceneTest : public BonusScenesTest {
 protected:
  // The design is stored before the scene opens, so that the screen is built with it; a test that
  // needs another one passes its number here.
  void open_settings(int design = 4) {
    start();
    store().updateLayoutIdx(design);
    open(GE_SETTINGS_SCENE);
  }
  SettingsScene* settings() const { return dynamic_cast<SettingsScene*>(screen()); }
  platform::Label* label(const std::string& path) const { return dynamic_cast<platform::Label*>(node(path)); }
  // A missing node counts as not visible. A false answer therefore doesn't prove that the node
  // exists, which is why the rows test also expects true for the same path.
  bool visible(const std::string& path) const { return node(path) && node(path)->isVisible(); }
  void choose_language(const char* name) {
    tap("SettingsDialog/language");
    tap_in_dialog("LanguageSelector/" + std::string(name));
  }
  // A running total of the recorded stops. The music test compares it with an earlier value, so
  // stops made while the screen was opening don't matter.
  int music_stops() const { return int(audio_.callsOf("stopMusic").size()); }
};

TEST_F(SettingsSceneTest, TheSoundAndMusicRowsShowACrossWhileOffAndStoreEachTap) {
  struct Row {
    const char* icon;
    // The getter in DB that reads this row's setting, held as a member pointer so that one loop
    // can check both rows.
    bool (DB::*stored)();
  };
  open_settings();
  // Both rows begin switched on. The first tap must switch the setting off and show the cross, the
  // second must bring it back, so each round leaves the store as it found it.
  for (Row row : {Row{"sound", &DB::getSoundState}, Row{"music", &DB::getBackgroundSoundState}}) {
    SCOPED_TRACE(row.icon);
    std::string off = std::string("SettingsDialog/") + row.icon + "_off";
    EXPECT_FALSE(visible(off));
    tap(std::string("SettingsDialog/") + row.icon);
    EXPECT_TRUE(visible(off));
    EXPECT_TRUE(visible(off + "/cross"));
    EXPECT_FALSE((store().*row.stored)());
    tap(std::string("SettingsDialog/") + row.icon);
    EXPECT_FALSE(visible(off));
    EXPECT_TRUE((store().*row.stored)());
  }
}

TEST_F(SettingsSceneTest, MusicSwitchedOffStopsAtOnceAndSwitchedOnWaitsForTheNextScreen) {
  open_settings();
  // Music has to be playing first, or the tap would have nothing to stop.
  get_sound_manager()->playBackgroundMusic(1);
  int stops = music_stops();
  tap("SettingsDialog/music");
  EXPECT_GT(music_stops(), stops);
  // Forgets the calls made so far, the start of the music above among them, so that a playMusic
  // found below can come from the second tap alone.
  audio_.clear();
  tap("SettingsDialog/music");
  EXPECT_TRUE(audio_.callsOf("playMusic").empty());
}

TEST_F(SettingsSceneTest, ATapOverTheSoundLabelJustLeftOfTheIconTogglesTheSound) {
  open_settings();
  platform::Node* icon = node("SettingsDialog/sound");
  ASSERT_NE(icon, nullptr);
  platform::Rect box = icon->getBoundingBox();
  // The box is in the parent's space, so the parent converts the point. For an icon 40 wide whose
  // left edge is at 200, the tap lands at 200 - 60 = 140, well outside the picture.
  tap_at(icon->getParent()->convertToWorldSpace({box.getMinX() - 1.5f * box.size.width, box.getMidY()}));
  EXPECT_FALSE(store().getSoundState());
}

TEST_F(SettingsSceneTest, TheConsentLinkAlternatesAndTellsThePluginsAtOnce) {
  open_settings();
  EXPECT_EQ(label("SettingsDialog/consent")->getString(), "No");
  // Drops what the plug-ins were told during the start, as ElementsAre below accepts exactly three
  // calls in this order.
  kit_.clear();
  tap("SettingsDialog/consent");
  EXPECT_EQ(label("SettingsDialog/consent")->getString(), "Yes");
  EXPECT_TRUE(store().getPersonalADAllowedState());
  EXPECT_THAT(kit_.calls, ElementsAre("ads.consent true", "services.consent true", "analytics.consent true"));
  tap("SettingsDialog/consent");
  EXPECT_EQ(label("SettingsDialog/consent")->getString(), "No");
  EXPECT_FALSE(store().getPersonalADAllowedState());
  // The list still holds the three calls of the first tap, so this looks for the new one among
  // them instead of matching the whole list.
  EXPECT_THAT(kit_.calls, Contains("analytics.consent false"));
}

TEST_F(SettingsSceneTest, TheLinksFollowTheDesignColoursAndDesignsAboveFourCountAsFour) {
  struct Case {
    int design;
    platform::Color3B deep, light;
  };
  start();
  // Design 7 must give the colours of design 4; its deep orange is the one the selector test
  // expects under design 4. The design is stored before each open, since the links take their
  // colours from it.
  for (Case c : {Case{2, {17, 161, 43}, {37, 189, 32}}, Case{7, {255, 114, 0}, {255, 187, 0}}}) {
    SCOPED_TRACE(c.design);
    store().updateLayoutIdx(c.design);
    open(GE_SETTINGS_SCENE);
    platform::Label* link = settings()->get_language_link();
    EXPECT_EQ(link->getColor(), c.deep);
    EXPECT_EQ(label("SettingsDialog/consent")->getColor(), c.deep);
    // A touch that begins and isn't released keeps the link pressed, which is the state in which
    // the light colour shows.
    director().getEventDispatcher()->injectTouchBegan(world_centre(link));
    EXPECT_EQ(link->getColor(), c.light);
    // Ends the press without a release, so that no held touch is carried into the next case.
    director().getEventDispatcher()->injectTouchCancelled();
    // Leaves the settings, so that the next round opens them again from the screen below with its
    // own design.
    get_scene_manager()->SwitchSceneBack();
  }
}

TEST_F(SettingsSceneTest, TheSelectorListsTheLanguagesAndTheCurrentOneOnlyClosesIt) {
  open_settings();
  SettingsScene* before = settings();
  tap("SettingsDialog/language");
  ASSERT_TRUE(screen()->has_openned_dialogs());
  platform::Node* selector = find(screen()->get_dialog(), "LanguageSelector");
  ASSERT_NE(selector, nullptr);
  auto* ru = dynamic_cast<platform::Label*>(find(selector, "ru"));
  auto* en = dynamic_cast<platform::Label*>(find(selector, "en"));
  ASSERT_TRUE(ru && en);
  EXPECT_EQ(ru->getString(), "РУС");
  EXPECT_EQ(en->getString(), "ENG");
  // The y axis points upwards, so the smaller value puts Russian below English.
  EXPECT_LT(ru->getPositionY(), en->getPositionY());
  EXPECT_EQ(en->getColor(), platform::Color3B(255, 114, 0));
  EXPECT_EQ(ru->getColor(), platform::Color3B::WHITE);

  // Nothing below the overlay reacts, outside the selector or on the panel.
  tap("SettingsDialog/sound");
  tap_at({5, 5});
  EXPECT_TRUE(store().getSoundState());
  EXPECT_TRUE(screen()->has_openned_dialogs());

  tap_in_dialog("LanguageSelector/en");
  EXPECT_FALSE(screen()->has_openned_dialogs());
  // The same object as before: choosing the language already in use must not rebuild the screen.
  EXPECT_EQ(settings(), before);
  EXPECT_EQ(ge_cur_locale, GE_LOCALE_EN);

  // The back key must close the selector alone and leave the settings shown.
  tap("SettingsDialog/language");
  press_back();
  EXPECT_FALSE(screen()->has_openned_dialogs());
  EXPECT_EQ(settings(), before);
}

TEST_F(SettingsSceneTest, ChoosingAnotherLanguageRebuildsTheScreenInItAndEachLanguageKeepsItsOwnGame) {
  start();
  engine().startGame();
  // Each language's game gets its own playing time, 120 here and 30 for the Russian one, so that a
  // mix-up would show in the elapsed time.
  engine().step(120);
  std::u32string english_word = engine().get_cur_word();
  int crystals = engine().get_crystalls_number();
  store().updateGetonAmnt(77);
  store().updateGiftValue(pk_clock, 3);
  open(GE_SETTINGS_SCENE);
  SettingsScene* before = settings();
  // Taken while the menu lies below the settings, to show later that a language change leaves it
  // alone until the player goes back.
  int menus = menu_builds();
  get_sound_manager()->playBackgroundMusic(1);
  audio_.clear();

  choose_language("ru");
  EXPECT_TRUE(audio_.callsOf("stopMusic").empty());  // the music goes on
  EXPECT_TRUE(audio_.callsOf("playMusic").empty());
  ASSERT_NE(settings(), nullptr);
  // An address comparison and no more: the old scene may be gone by now, so nothing may be read
  // through this pointer.
  EXPECT_NE(settings(), before);
  EXPECT_EQ(ge_cur_locale, GE_LOCALE_RU);
  // English is passed in and Russian comes back, so the answer is the stored choice and not an
  // echo of the argument.
  EXPECT_EQ(store().getLocaleState(GE_LOCALE_EN), GE_LOCALE_RU);
  EXPECT_EQ(label("header")->getString(),
            to_utf8(get_string_manager()->get_localized_string(GE_STR_SETTINGS, GE_LOCALE_RU)));
  EXPECT_EQ(settings()->get_language_link()->getString(), "РУС");
  EXPECT_EQ(label("SettingsDialog/sound_label")->getString(), "Звук");
  // The rebuilt settings take the place of the old ones in the history; a second entry would make
  // the back key lead to the settings again.
  EXPECT_THAT(get_scene_manager()->get_history(), ElementsAre(GE_MAIN_MENU_SCENE, GE_SETTINGS_SCENE));
  EXPECT_EQ(menu_builds(), menus);
  EXPECT_FALSE(engine().isGameStarted());  // the Russian game was never begun

  engine().startGame();
  engine().step(30);
  std::u32string russian_word = engine().get_cur_word();
  choose_language("en");
  // No startGame() is called after the return to English, so the running game with its word and
  // its 120 seconds must have been restored. The 30 seconds played in Russian must not be added to
  // it.
  EXPECT_TRUE(engine().isGameStarted());
  EXPECT_EQ(engine().get_cur_word(), english_word);
  EXPECT_FLOAT_EQ(engine().get_elapsed_time(), 120);
  // Shared by both languages.
  EXPECT_EQ(engine().get_crystalls_number(), crystals);
  EXPECT_EQ(engine().get_geton_amnt(), 77u);
  EXPECT_EQ(store().getGiftValue(pk_clock), 3);

  choose_language("ru");
  EXPECT_EQ(engine().get_cur_word(), russian_word);
  EXPECT_FLOAT_EQ(engine().get_elapsed_time(), 30);

  // Back leads to the screen below, built anew in the new language.
  press_back();
  EXPECT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
  // Three language changes lead to a single new menu, built when it is shown again.
  EXPECT_EQ(menu_builds(), menus + 1);
}

TEST_F(SettingsSceneTest, ALanguageWhoseBaseCannotBeReadShowsNoWordAndLeavesTheOtherGameAlone) {
  start();
  engine().startGame();
  engine().step(60);
  std::u32string english_word = engine().get_cur_word();
  open(GE_SETTINGS_SCENE);
  std::string base = platform::FileUtils::instance().writablePath() + "ruwords.db";
  // If the file were not here, the stream below would create a new one and the test would damage
  // nothing that the game reads.
  ASSERT_TRUE(std::filesystem::exists(base)) << base;
  {
    // Truncating throws the old content away. The inner block closes the stream, so the damage is
    // on disk before the language change opens the file.
    std::ofstream damaged(base, std::ios::binary | std::ios::trunc);
    damaged << std::string(4096, 'x');
  }
  choose_language("ru");
  EXPECT_EQ(shown_id(), GE_SETTINGS_SCENE);
  EXPECT_FALSE(engine().has_word());
  choose_language("en");
  EXPECT_EQ(engine().get_cur_word(), english_word);
  EXPECT_FLOAT_EQ(engine().get_elapsed_time(), 60);
}

TEST_F(SettingsSceneTest, InformationAndMoreGamesLeadOnAndBackReturns) {
  open_settings();
  tap("SettingsDialog/information");
  EXPECT_EQ(shown_id(), GE_ABOUT_SCENE);
  tap("top_left/back");
  EXPECT_EQ(shown_id(), GE_SETTINGS_SCENE);
  tap("SettingsDialog/more_games");
  EXPECT_EQ(shown_id(), GE_OTHER_GAMES_SCENE);
  // The information screen is missing from the history, because going back from it took it off
  // before the other games were opened.
  EXPECT_THAT(get_scene_manager()->get_history(),
              ElementsAre(GE_MAIN_MENU_SCENE, GE_SETTINGS_SCENE, GE_OTHER_GAMES_SCENE));
}

TEST_F(SettingsSceneTest, InRussianTheConsentLabelSitsLowerThanItsLink) {
  // Must come before open_settings(), which starts the game on the device and language chosen
  // here.
  use_device(kPhone, "ru");
  open_settings();
  platform::Label* consent = label("SettingsDialog/consent_label");
  platform::Label* link = label("SettingsDialog/consent");
  ASSERT_TRUE(consent && link);
  EXPECT_EQ(link->getString(), "Нет");
  EXPECT_LT(consent->getPositionY(), link->getPositionY());
}

}  // namespace
}  // namespace bonus_test
