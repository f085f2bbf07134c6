// The final screen: the landing story's timings and phrases, silence on
// leaving, the fireworks' places and launches, the new game and the way
// back.
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "app/game_scene_manager.h"
#include "platform/events/event_dispatcher.h"
#include "base/locales.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "play/ufo.h"
#include "scenes/final_scene.h"
#include "scenes/menu_fixture.h"
#include "storage/db.h"
#include "text/game_string_manager.h"
#include "ui/to_utf8.h"

namespace menu_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The story is stepped at 60 frames a second, so a moment can be checked to about 0.017 s.
constexpr float kFrame = 1.0f / 60;

class FinalSceneTest : public MenuScenesTest {
 protected:
  // A finished game with `score` words, then the menu's play button.
  void finish_and_enter(int score = 57) {
    start();
    // Uses up the whole playing time, which is what makes the game finished. The score goes into
    // the store next, and load() then has the engine read it, so these steps must keep their
    // order.
    play_for(GameEngine::kGameSeconds);
    get_db_manager()->updatePassedWordsState(score);
    get_game_engine()->load();
    ASSERT_TRUE(get_game_engine()->isGameFinished());
    clear_sound();
    // At touch-down, so the story's clock starts with the next step.
    platform::Director::getInstance()->getEventDispatcher()->injectTap(world_centre(node("play")));
    // A step of zero length brings up the final screen without using any of the story's time, so
    // elapsed_ can start at 0.
    platform::Director::getInstance()->step(0);
    ASSERT_EQ(shown_id(), GE_FINAL_SCENE);
    elapsed_ = 0;
  }
  FinalScene& final_scene() { return *dynamic_cast<FinalScene*>(screen()); }
  // Steps to `seconds` after the set-up.
  void run_to(float seconds) {
    // Stops at the frame nearest to the wanted time. The half frame absorbs rounding in the sum:
    // run_to(0.05f) takes three steps, as 2/60 + 1/120 is below 0.05 and 3/60 + 1/120 is above it.
    // A time already passed takes no step.
    while (elapsed_ + kFrame / 2 < seconds) {
      platform::Director::getInstance()->step(kFrame);
      elapsed_ += kFrame;
    }
  }
  bool shown(const std::string& path) { return node(path)->isVisible(); }

  // Seconds of the story so far, counted by run_to() alone. Time that tap() or advance() adds is
  // not included, so run_to() should not be relied on for story times after them.
  float elapsed_ = 0;
};

TEST_F(FinalSceneTest, TheStoryShowsEachPartOnTime) {
  finish_and_enter(57);
  Ufo* saucer = final_scene().get_saucer();
  struct Appearance {
    float time;
    std::vector<const char*> paths;
  };
  const Appearance appearances[] = {
      {7.3f, {"congratulation"}},
      {7.35f, {"guessed"}},
      {7.4f, {"count", "words"}},
      {7.45f, {"leaderboard", "play"}},
  };
  float start_y = saucer->getPositionY();
  // The right foot comes out at about 5.4 s; the two looks lie 0.05 s on either side of it, with
  // the saucer already below its starting height.
  run_to(5.35f);
  EXPECT_FALSE(saucer->get_right_foot()->isVisible());
  EXPECT_LT(saucer->getPositionY(), start_y);
  run_to(5.45f);
  EXPECT_TRUE(saucer->get_right_foot()->isVisible());
  for (const Appearance& a : appearances) {
    SCOPED_TRACE(a.time);
    // Each part must be hidden 0.02 s before its time and visible 0.02 s after, a little more than
    // one frame each way. The times are 0.05 s apart, so the windows of neighbouring parts do not
    // overlap.
    run_to(a.time - 0.02f);
    for (const char* path : a.paths) EXPECT_FALSE(shown(path)) << path;
    run_to(a.time + 0.02f);
    for (const char* path : a.paths) EXPECT_TRUE(shown(path)) << path;
  }
  EXPECT_EQ(dynamic_cast<platform::Label*>(node("count"))->getString(), "57");
  // The number and the noun are separate labels, and the noun's form depends on the number.
  EXPECT_EQ(dynamic_cast<platform::Label*>(node("words"))->getString(),
            to_utf8(get_string_manager()->getWordsTextString(57)));
  // Taken just after the last part has appeared. The same height at 8 s shows that the saucer has
  // come to rest before the cap turns, and the pilot then grows to twice its size by 10.3 s.
  float landed = saucer->getPositionY();
  run_to(8.0f);
  EXPECT_FLOAT_EQ(saucer->getPositionY(), landed);
  EXPECT_FLOAT_EQ(saucer->get_cap()->getRotation(), 0);
  float pilot = saucer->get_pilot()->getScale();
  run_to(8.2f);
  EXPECT_GT(saucer->get_cap()->getRotation(), 0);
  run_to(10.3f);
  EXPECT_FLOAT_EQ(saucer->get_pilot()->getScale(), 2 * pilot);
}

TEST_F(FinalSceneTest, ThePilotSpeaksFivePhrasesInEnglishAndSixInRussian) {
  struct Case {
    const char* language;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {"en",
       {"sound/alien_speak_1_en.mp3", "sound/alien_speak_2_en.mp3", "sound/alien_speak_3_en.mp3",
        "sound/alien_speak_4_en.mp3", "sound/alien_speak_5_en.mp3"}},
      {"ru",
       {"sound/alien_speak_1_ru.mp3", "sound/alien_speak_2_ru.mp3", "sound/alien_speak_3_ru.mp3",
        "sound/alien_speak_4_ru.mp3", "sound/alien_speak_5_ru.mp3", "sound/alien_speak_6_ru.mp3"}},
  };
  // Start of each phrase in story time. The sixth entry is used by Russian only.
  const float times[] = {11.05f, 16.05f, 23.05f, 28.05f, 33.05f, 38.05f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    TearDown();
    SetUp();
    use_device(kPhone, c.language);
    finish_and_enter();
    std::vector<std::pair<std::string, float>> heard;
    std::size_t seen = 0;
    // Runs well past the last phrase at 38.05 s, so a phrase too many or a repeat would be heard
    // too.
    while (elapsed_ < 45) {
      run_to(elapsed_ + kFrame);
      std::vector<std::string> now = effects();
      // effects() returns the whole record each time, so seen marks where the new entries begin.
      // Looking after every frame gives each sound a time exact to one frame. The button's click
      // is left out.
      for (; seen < now.size(); ++seen)
        if (now[seen] != "sound/pressed.mp3") heard.push_back({now[seen], elapsed_});
    }
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().first, "sound/final.mp3");
    std::vector<std::string> phrases;
    // Starts at 1 because entry 0 is the landing sound checked above.
    for (std::size_t i = 1; i < heard.size(); ++i) {
      phrases.push_back(heard[i].first);
      // Keeps the index inside the six times. A seventh phrase would then fail the comparison of
      // the file lists instead of reading past the array.
      if (phrases.size() <= 6) {
        EXPECT_NEAR(heard[i].second, times[phrases.size() - 1], 0.02f) << heard[i].first;
      }
    }
    EXPECT_THAT(phrases, ElementsAreArray(c.files));
  }
}

TEST_F(FinalSceneTest, LeavingSilencesThePilotAtOnce) {
  finish_and_enter();
  // Between the first phrase at 11.05 s and the second at 16.05 s, so there is speech to stop and
  // more still to come.
  run_to(12);
  ASSERT_THAT(effects(), ::testing::Contains("sound/alien_speak_1_en.mp3"));
  clear_sound();
  tap("back");
  EXPECT_EQ(shown_id(), GE_MAIN_MENU_SCENE);
  EXPECT_EQ(audio_.callsOf("stopAllEffects").size(), 1u);
  EXPECT_TRUE(get_game_engine()->isGameFinished());  // back keeps the finished game
  clear_sound();
  // Takes the clock from about 12 s to about 42 s, past the moments at which the remaining phrases
  // would have started.
  advance(30);
  for (const std::string& file : effects()) EXPECT_EQ(file.find("alien_speak"), std::string::npos) << file;
}

TEST_F(FinalSceneTest, PlayStartsANewGameInThePlaceOfTheFinalScreen) {
  finish_and_enter();
  // The play button appears at 7.45 s, so this is just late enough to tap it.
  run_to(7.5f);
  tap("play");
  EXPECT_EQ(shown_id(), GE_PLAY_SCENE);
  EXPECT_FALSE(get_game_engine()->isGameFinished());
  EXPECT_EQ(get_game_engine()->get_score(), 0);
  EXPECT_THAT(get_scene_manager()->get_history(), ElementsAre(GE_MAIN_MENU_SCENE, GE_PLAY_SCENE));
}

TEST_F(FinalSceneTest, FireworksBurstInTheUpperSkyAwayFromItsMiddleThird) {
  finish_and_enter();
  FinalScene& scene = final_scene();
  const platform::Size& size = scene.getContentSize();
  // Fireworks may start anywhere in the middle 90% of the width, with a 5% margin on each side.
  // For a width of 1000 the band is 900 and the margin 50; a draw of 0.5 then gives 50 + 450 =
  // 500, and 0.1 gives 50 + 90 = 140.
  float band = 0.9f * size.width, m = 0.05f * size.width;
  // chance_integer(n) takes ⌊u (n + 1)⌋: 0.5 lands in the middle, 0.1 left of it.
  float middle = m + float(int(0.5f * (int(band) + 1)));
  float left = m + float(int(0.1f * (int(band) + 1)));
  // The height starts at 60% and adds up to 20%: for a height of 1000, a draw of 0.5 gives 600 +
  // 100 = 700.
  float y = 0.6f * size.height + float(int(0.5f * (int(0.2f * size.height) + 1)));
  struct Case {
    const char* name;
    std::vector<float> draws;
    float x;
  };
  // The first draws are for x, repeated while x falls in the middle third, and the next one is for
  // y. After six draws x is kept wherever it is, which is why the last case scripts seven values
  // and ends in the middle.
  const Case cases[] = {
      {"outside at once", {0.1f, 0.5f}, left},
      {"drawn again out of the middle", {0.5f, 0.5f, 0.1f, 0.5f}, left},
      {"the sixth draw stands", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, middle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chance_ = ScriptedChance(c.draws);
    Fireworks* firework = scene.get_firework(0);
    scene.set_new_coordinates(firework);
    EXPECT_FLOAT_EQ(firework->getPositionX(), c.x);
    EXPECT_FLOAT_EQ(firework->getPositionY(), y);
    EXPECT_GE(firework->getPositionY(), 0.6f * size.height);
  }
}

TEST_F(FinalSceneTest, ALaunchTakesTheIdleFireworksFromTheDrawnOneOn) {
  finish_and_enter();
  FinalScene& scene = final_scene();
  // Lists, by firework number, whether its launch is pending under a key such as "4_star_up".
  auto scheduled = [&] {
    std::vector<bool> keys;
    for (unsigned j = 0; j < FinalScene::kFireworks; ++j) keys.push_back(scene.isScheduled(std::to_string(j) + "_star_up"));
    return keys;
  };
  // With eight possible results, 0.99 gives ⌊7.92⌋ = 7, one past the last firework, so this round
  // launches nothing.
  chance_ = ScriptedChance({0.99f});  // k = 7: none
  scene.start_single_blinking(0);
  EXPECT_THAT(scheduled(), ElementsAreArray(std::vector<bool>(7, false)));

  // ⌊0.6 · 8⌋ = 4, so fireworks 4, 5 and 6 are launched and 0 to 3 stay idle.
  chance_ = ScriptedChance({0.6f, 0.1f, 0.5f, 0.0f});  // k = 4, then each: x, y, no delay
  scene.start_single_blinking(0);
  EXPECT_THAT(scheduled(), ElementsAre(false, false, false, false, true, true, true));
  // Two frames are enough for launches without delay to fire and their actions to start.
  run_to(elapsed_ + 2 * kFrame);
  for (unsigned j = 0; j < FinalScene::kFireworks; ++j) EXPECT_EQ(scene.get_firework(j)->has_running_actions(), j >= 4) << j;

  // A burst under way is neither moved nor launched again; k = 0 takes every idle one.
  platform::Vec2 bursting = scene.get_firework(5)->getPosition();
  // Fireworks 4 to 6 are still running, so a start from 0 schedules 0 to 3 only. The position
  // saved above shows that number 5 was not placed anew either.
  chance_ = ScriptedChance({0.0f});
  scene.start_single_blinking(0);
  EXPECT_THAT(scheduled(), ElementsAre(true, true, true, true, false, false, false));
  EXPECT_EQ(scene.get_firework(5)->getPosition(), bursting);
  // Each burst is over in 5 s and hides its launcher.
  run_to(elapsed_ + 5.2f);
  EXPECT_FALSE(scene.get_firework(5)->has_running_actions());
  EXPECT_FALSE(scene.get_firework(5)->isVisible());
}

}  // namespace
}  // namespace menu_test
