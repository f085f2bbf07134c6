/*
 * Checks that the recording engine keeps the music state an audible engine would, and that it
 * stores each call's name and parameters in order for later reading.
 */
#include <gtest/gtest.h>

#include "platform/audio/recording_audio_engine.h"
#include "platform/io/music_contract.h"

using platform::RecordingAudioEngine;

TEST(RecordingAudioEngine, MusicStateFollowsTheCalls) {
  RecordingAudioEngine audio;
  expectMusicFollowsTheCalls(audio, "sound/main_menu.mp3");
  // The shared contract starts music once, so its resumes must not appear as further plays.
  auto plays = audio.callsOf("playMusic");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].file, "sound/main_menu.mp3");
  EXPECT_TRUE(plays[0].loop);
}

TEST(RecordingAudioEngine, EffectsKeepTheirParametersAndGetFreshIds) {
  RecordingAudioEngine audio;
  unsigned first = audio.playEffect("sound/pressed.mp3", 1.0f, 0.0f, 1.0f);
  unsigned second = audio.playEffect("sound/letter1.mp3", 1.5f, -1.0f, 0.25f);
  audio.stopAllEffects();
  // Zero is what the SDL engine returns for an effect that did not play, so a recorded one needs
  // another id.
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);

  auto effects = audio.callsOf("playEffect");
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[1].file, "sound/letter1.mp3");
  EXPECT_FLOAT_EQ(effects[1].pitch, 1.5f);
  EXPECT_FLOAT_EQ(effects[1].pan, -1.0f);
  EXPECT_FLOAT_EQ(effects[1].gain, 0.25f);
  EXPECT_EQ(audio.calls().back().what, "stopAllEffects");
}
