// The sound manager over the recording audio engine: its tables and the two
// switches of the settings screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "managers/game_sound_manager.h"
#include "platform/audio/recording_audio_engine.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/ref_ptr.h"
#include "shipped_store_test.h"

namespace {

using Calls = std::vector<std::string>;

class SoundManagerTest : public ShippedStoreTest {
 protected:
  void SetUp() override {
    ShippedStoreTest::SetUp();
    platform::AudioEngine::setCurrent(&audio_);
  }
  // Releasing the manager stops effects and music, so it has to happen while the recorder is still
  // installed.
  void TearDown() override {
    sound_.reset();
    platform::AudioEngine::setCurrent(nullptr);
    ShippedStoreTest::TearDown();
  }

  // Made with the switches as stored; the recording starts empty.
  GameSoundManager& sound(bool sound_on, bool music_on) {
    // The switches are stored before create, so the new manager starts out with them.
    db_->updateSoundState(sound_on);
    db_->updateBackgroundSoundState(music_on);
    sound_ = GameSoundManager::create();
    platform::AutoreleasePool::current().clear();
    // A second call in one test also releases the earlier manager, and the stop calls that it
    // makes on its way out are wiped here as well.
    audio_.clear();
    return *sound_;
  }
  // Changes the stored switches under a living manager, which takes them over in updateSoundState.
  void set_switches(bool sound_on, bool music_on) {
    db_->updateSoundState(sound_on);
    db_->updateBackgroundSoundState(music_on);
    sound_->updateSoundState();
  }
  // "what file" for every call since the last clear.
  Calls calls() const {
    Calls out;
    // Calls without a file, such as stopMusic, are listed by name alone.
    for (const auto& call : audio_.calls()) out.push_back(call.file.empty() ? call.what : call.what + " " + call.file);
    return out;
  }

  platform::RecordingAudioEngine audio_;
  platform::RefPtr<GameSoundManager> sound_;
};

TEST_F(SoundManagerTest, EffectNumbersPlayTheirFilesOnce) {
  struct Case {
    unsigned id;
    const char* file;  // nullptr: nothing plays
  };
  // The cases sit at the edges of the table. Letter sounds run from 25 to 34, so letter n has the
  // number 24 + n: 34 - 24 = 10. The numbers 0 and 23 are silent, and 35 lies past the end and is
  // ignored.
  const Case cases[] = {
      {0, nullptr},
      {1, "sound/pressed.mp3"},
      {2, "sound/5_min_left.mp3"},
      {15, "sound/assocication_open.mp3"},
      {19, "sound/gift_activation.mp3"},
      {22, "sound/hint_used.mp3"},
      {23, nullptr},
      {24, "sound/task_change.mp3"},
      {25, "sound/letter1.mp3"},
      {34, "sound/letter10.mp3"},
      {35, nullptr},
  };
  GameSoundManager& manager = sound(true, true);
  for (const Case& c : cases) {
    audio_.clear();
    manager.playSoundEffect(c.id);
    auto played = audio_.callsOf("playEffect");
    if (!c.file) {
      EXPECT_TRUE(played.empty()) << c.id;
      continue;
    }
    ASSERT_EQ(played.size(), 1u) << c.id;
    EXPECT_EQ(played[0].file, c.file);
    EXPECT_EQ(played[0].pitch, 1.0f);
    EXPECT_EQ(played[0].pan, 0.0f);
    EXPECT_EQ(played[0].gain, 1.0f);
  }
}

TEST_F(SoundManagerTest, EveryEntryButTheTwoSilentOnesPlaysABuiltFile) {
  GameSoundManager& manager = sound(true, true);
  std::vector<std::string> files;
  // Starts at 1 because 0 is the other silent entry.
  for (unsigned id = 1; id < GameSoundManager::kEffectsCount; ++id) {
    audio_.clear();
    manager.playSoundEffect(id);
    auto played = audio_.callsOf("playEffect");
    EXPECT_EQ(played.size(), id == 23 ? 0u : 1u) << id;
    if (!played.empty()) files.push_back(played[0].file);
  }
  for (unsigned track = 0; track < GameSoundManager::kMusicCount; ++track) {
    manager.playBackgroundMusic(track);
    files.push_back(audio_.currentMusic());
  }
  // The numbers 1 to 34 without 23 give 33 effects, and the two music tracks bring the list to 35.
  EXPECT_EQ(files.size(), 35u);
  for (const std::string& file : files)
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(STARLOOM_ASSETS_DIR) + "/" + file)) << file;
}

TEST_F(SoundManagerTest, NothingIsPreloaded) {
  sound(true, true);
  EXPECT_TRUE(audio_.callsOf("preloadMusic").empty());
  EXPECT_TRUE(audio_.callsOf("preloadEffect").empty());
}

TEST_F(SoundManagerTest, SwitchesDecideWhatPlays) {
  struct Case {
    bool sound_on, music_on;
    bool effects, music;
  };
  // Effects follow the sound switch alone, while music is the two switches combined: sound off
  // with music on still gives no music.
  const Case cases[] = {
      {true, true, true, true},
      {true, false, true, false},
      {false, true, false, false},  // music needs both switches
      {false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound_on << " music " << c.music_on);
    GameSoundManager& manager = sound(c.sound_on, c.music_on);
    EXPECT_EQ(manager.isSoundEffectsAvailable(), c.effects);
    EXPECT_EQ(manager.isbackgroundSoundAvailable(), c.music);
    manager.playSoundEffect(1);
    manager.playBackgroundMusic(1);
    EXPECT_EQ(audio_.callsOf("playEffect").size(), c.effects ? 1u : 0u);
    // A refused track leaves the engine without current music, hence the empty name.
    EXPECT_EQ(audio_.currentMusic(), c.music ? "sound/main_menu.mp3" : "");
    if (c.music) {
      EXPECT_TRUE(audio_.callsOf("playMusic")[0].loop);
    }
  }
}

TEST_F(SoundManagerTest, MusicSwitchedOffStopsAndDoesNotComeBackByItself) {
  GameSoundManager& manager = sound(true, true);
  manager.playBackgroundMusic(0);
  set_switches(true, false);
  EXPECT_FALSE(audio_.isMusicPlaying());
  // Allowing music again does not restart the old track; a caller has to ask for it with
  // playBackgroundMusic.
  set_switches(true, true);
  EXPECT_FALSE(audio_.isMusicPlaying());
  manager.playBackgroundMusic(0);
  EXPECT_EQ(audio_.currentMusic(), "sound/soundtrack.mp3");
  // The sound switch alone also silences the music.
  set_switches(false, true);
  EXPECT_FALSE(audio_.isMusicPlaying());
}

TEST_F(SoundManagerTest, SameTrackAgainStartsOver) {
  GameSoundManager& manager = sound(true, true);
  manager.playBackgroundMusic(0);
  manager.playBackgroundMusic(0);
  // The first request finds nothing playing and so makes no stop call. The second stops the track
  // before starting it, even though it is the same file.
  EXPECT_EQ(calls(), (Calls{"playMusic sound/soundtrack.mp3", "stopMusic", "playMusic sound/soundtrack.mp3"}));
}

TEST_F(SoundManagerTest, PauseAndResumeOnlyWhileMusicIsAllowed) {
  GameSoundManager& manager = sound(true, true);
  manager.playBackgroundMusic(0);
  manager.pauseBackgroundMusic();
  EXPECT_FALSE(audio_.isMusicPlaying());
  manager.resumeBackgroundMusic();
  EXPECT_TRUE(audio_.isMusicPlaying());

  // This replaces the manager, so the reference taken above must not be used from here on. With
  // music off, pause and resume do not reach the engine at all.
  GameSoundManager& silent = sound(true, false);
  silent.pauseBackgroundMusic();
  silent.resumeBackgroundMusic();
  EXPECT_TRUE(audio_.calls().empty());
}

TEST_F(SoundManagerTest, StopPlayingStopsEffectsThenMusicAlsoWhenReleased) {
  GameSoundManager& manager = sound(true, true);
  manager.stopPlaying();
  EXPECT_EQ(calls(), (Calls{"stopAllEffects", "stopMusic"}));
  audio_.clear();
  // sound() has already drained the pool, so this drops the last reference and the manager is
  // destroyed here, making the same two calls in the same order.
  sound_.reset();
  EXPECT_EQ(calls(), (Calls{"stopAllEffects", "stopMusic"}));
}

TEST_F(SoundManagerTest, StopBackgroundMusicIgnoresTheSwitches) {
  GameSoundManager& manager = sound(false, false);
  // Unlike pause and resume, stopping reaches the engine even with both switches off.
  manager.stopBackgroundMusic();
  EXPECT_EQ(calls(), (Calls{"stopMusic"}));
}

}  // namespace
