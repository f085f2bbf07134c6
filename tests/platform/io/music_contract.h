#pragma once
// What every audio engine's music channel does, checked on each of them.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_engine.h"

// Playing after play and resume, quiet after pause and stop; a resume with
// nothing paused, or after a stop, does not start anything.
inline void expectMusicFollowsTheCalls(platform::AudioEngine& audio, const std::string& track) {
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying());

  audio.playMusic(track, true);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.pauseMusic();
  audio.resumeMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
}
