// The about and other-games screens and the exit screen: the links they
// open, where the games sit, the exit a second after it shows.
#include <gmock/gmock.h>

#include <string>

#include "app/game_scene_manager.h"
#include "base/locales.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/base/create.h"
#include "scenes/about_scene.h"
#include "scenes/bonus_scenes_fixture.h"
#include "scenes/other_games_scene.h"
#include "services/achievements.h"
#include "text/game_string_manager.h"
#include "text/outside_links.h"
#include "ui/to_utf8.h"

namespace bonus_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string text_of(ge_localized_strings index, GameLocales locale = GE_LOCALE_EN) {
  return to_utf8(get_string_manager()->get_localized_string(index, locale));
}

// Store links as the maker may leave them: empty for a game not offered.
template <bool First, bool Second>
class StoreLinks : public GameStringManager {
 public:
  std::string getGame1MarketLink() override { return First ? outside_links::game1_market : ""; }
  std::string getGame2MarketLink() override { return Second ? outside_links::game2_market : ""; }
};

// Case::strings below is a plain function pointer and cannot carry captured values, so the choice
// of offered games is fixed in the template arguments.
template <bool First, bool Second>
GameStringManager* make_links() {
  return platform::createAndInit<StoreLinks<First, Second>>();
}

class AboutSceneTest : public BonusScenesTest {
 protected:
  // Null when the path is missing or names another kind of node. Callers use the result without a
  // check, so a renamed node stops the test with a crash.
  platform::Label* label(const std::string& path) const { return dynamic_cast<platform::Label*>(node(path)); }
  // The centre's height as a share of the screen's.
  float height_of(const std::string& path) const {
    // Dividing by the screen's height lets the expected values hold whatever the size of the
    // screen.
    return world_centre(node(path)).y / screen()->getContentSize().height;
  }
};

TEST_F(AboutSceneTest, TheLinkOpensTheMakersSiteOfTheLanguageAndFollowsALanguageChange) {
  start();
  open(GE_ABOUT_SCENE);
  EXPECT_EQ(label("header")->getString(), "About");
  EXPECT_EQ(label("link")->getString(), "starloom.example.com/en");
  tap("link");
  EXPECT_THAT(links_.urls, ElementsAre(outside_links::maker_site[GE_LOCALE_EN]));

  engine().change_locale(GE_LOCALE_RU);
  // Changing the engine's locale is only half of the step; this call passes it on to the screen
  // already shown, which is not opened again. The labels are looked up anew afterwards and not
  // kept from before.
  get_scene_manager()->update_locale();
  EXPECT_EQ(label("header")->getString(), text_of(GE_STR_ABOUT, GE_LOCALE_RU));
  EXPECT_EQ(label("link")->getString(), "starloom.example.com/ru");
  tap("link");
  EXPECT_EQ(links_.urls.back(), outside_links::maker_site[GE_LOCALE_RU]);
}

TEST_F(AboutSceneTest, TheTitleIsTheDesignsDeepColourDarkened) {
  start();
  // Chosen before the screen opens, so that the screen is built with this design's colours.
  store().updateLayoutIdx(2);
  open(GE_ABOUT_SCENE);
  EXPECT_EQ(node("title")->getColor(), platform::Color3B(6, 64, 17));
  EXPECT_EQ(label("rules")->getString(), text_of(GE_STR_GAME_RULES));
}

TEST_F(AboutSceneTest, AnOtherGameOpensItsStorePageAndIsLogged) {
  start();
  open(GE_OTHER_GAMES_SCENE);
  EXPECT_EQ(label("header")->getString(), "More Games");
  EXPECT_EQ(label("game_1/title")->getString(), text_of(GE_STR_OTHER_GAME_1_TITLE));
  tap("game_2");
  EXPECT_THAT(links_.urls, ElementsAre(outside_links::game2_market));
  EXPECT_EQ(events().back(), std::string("other_games lang=en url=") + outside_links::game2_market);
}

TEST_F(AboutSceneTest, TheOfferedGamesSitAtEvenStepsOfTheHeight) {
  struct Case {
    const char* name;
    GameStringManager* (*strings)();
    std::vector<float> heights;  // of the offered icons, in order
    std::string first_title;
  };
  // With n games offered, icon k sits at k / (n + 1) of the height, less 0.04: two games give 1/3
  // and 2/3, a single one gives 1/2 and so 0.46.
  const Case cases[] = {
      {"both", &make_links<true, true>, {1.0f / 3 - 0.04f, 2.0f / 3 - 0.04f}, "game 1"},
      {"only the second", &make_links<false, true>, {0.5f - 0.04f}, "game 2"},
      {"only the first", &make_links<true, false>, {0.5f - 0.04f}, "game 1"},
      {"none", &make_links<false, false>, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before start(), so that the strings of this case are the ones the game starts with.
    factories_.strings = c.strings;
    start();
    open(GE_OTHER_GAMES_SCENE);
    for (std::size_t k = 0; k < c.heights.size(); ++k) {
      // Icons are numbered by their place among the offered games, not by game: when only the
      // second is offered, it is game_1.
      std::string icon = "game_" + std::to_string(k + 1);
      ASSERT_NE(node(icon), nullptr) << icon;
      EXPECT_NEAR(height_of(icon), c.heights[k], 0.001f) << icon;
    }
    // The name after the last expected icon must be free, which catches a game shown although its
    // link is empty.
    EXPECT_EQ(node("game_" + std::to_string(c.heights.size() + 1)), nullptr);
    EXPECT_EQ(node("coming_soon") != nullptr, c.heights.empty());
    if (c.first_title == "game 2") {
      EXPECT_EQ(label("game_1/title")->getString(), text_of(GE_STR_OTHER_GAME_2_TITLE));
      tap("game_1");
      EXPECT_THAT(links_.urls, ElementsAre(outside_links::game2_market));
    }
    // Each case needs a fresh game, so the fixture is taken down and built again by hand. The
    // set-up after the last case leaves something for the framework's own TearDown() to take down.
    TearDown();
    SetUp();
  }
}

TEST_F(AboutSceneTest, BackAtTheMenuShowsTheExitScreenWhichEndsAtOneSecondAndNotBefore) {
  start();
  // Marks all six low visit bits. With the visits complete, entering a screen that grants the
  // researcher would unlock it, which gives the last check its meaning.
  store().updateScenesVisitsState(0x3F);
  get_scene_manager()->SwitchSceneBack();
  auto* exit_screen = dynamic_cast<OtherGamesScene*>(screen());
  ASSERT_NE(exit_screen, nullptr);
  EXPECT_TRUE(exit_screen->is_exit_screen());
  EXPECT_NE(node("game_1"), nullptr);
  // Nine frames of 0.1 s stop at 0.9 s; the tenth completes the second.
  for (int i = 0; i < 9; ++i) director().step(0.1f);
  EXPECT_FALSE(director().isEnded());
  director().step(0.1f);
  EXPECT_TRUE(director().isEnded());
  // The exit screen grants nothing.
  EXPECT_FALSE(unlocked(ach_researcher));
}

// Here the screen is opened by its id and not reached by going back from the menu, so the director
// has to keep running.
TEST_F(AboutSceneTest, TheOtherGamesScreenOfTheSettingsNeverExits) {
  start();
  open(GE_OTHER_GAMES_SCENE);
  advance(3);
  EXPECT_FALSE(director().isEnded());
  EXPECT_EQ(shown_id(), GE_OTHER_GAMES_SCENE);
}

}  // namespace
}  // namespace bonus_test
