// The play screen's word cycle, driven by taps and stepped time.
#include <gtest/gtest.h>

#include "play_scene_fixture.h"
#include "storage/db.h"

namespace {

const std::vector<PlayWord> kWords = {
    {"CAT", {"MEOW", "PET", "WHISKERS", "MOUSE", "KITTEN", "PURR"}},
    {"DOG", {"BARK", "PUPPY", "BONE", "LEASH", "KENNEL", "WOOF"}},
    {"SUN", {"SHINE", "STAR", "HOT", "DAY", "SUMMER", "RAYS"}},
};

class PlayCycle : public PlaySceneTest {
 protected:
  void SetUp() override {
    PlaySceneTest::SetUp();
    // Must precede open(), which starts the game from this base.
    ship_words(kWords);
  }
};

TEST_F(PlayCycle, AWordSpeltByTapsIsBookedAndLeadsToThePauseScreen) {
  open();
  std::u32string first = word();
  EXPECT_TRUE(shown("HintDesk"));
  EXPECT_TRUE(shown("AvailableLetters"));
  EXPECT_FALSE(shown("play_button"));
  spell_word();
  // The last tap ends the word for the screen at once; score and pause follow with stepped time,
  // hence the wait before they are checked.
  EXPECT_FALSE(play->is_word_in_play());
  step(0.8f);
  EXPECT_EQ(engine().get_score(), 1);
  EXPECT_TRUE(engine().is_pause_between_words());
  // Lets the animation after the word run out, 4.8 s in all, before the pause screen's buttons are
  // looked for.
  step(4);
  EXPECT_TRUE(shown("play_button"));
  EXPECT_TRUE(shown("alien_button"));
  EXPECT_TRUE(shown("star_0"));
  EXPECT_EQ(engine().get_crystalls_number(), 3);  // three associations left closed
  tap_path("play_button");
  // Pressing play draws another word and puts it in play without leaving the scene.
  EXPECT_NE(word(), first);
  EXPECT_FALSE(shown("play_button"));
  EXPECT_TRUE(play->is_word_in_play());
}

}  // namespace
