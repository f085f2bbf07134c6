/*
 * Runs the SDL engine without audible output, on SDL's dummy driver or on a driver name that does
 * not exist. The driver is picked through an environment variable, so it has to be set before the
 * engine is constructed. Sound files are written to a temporary folder first, and captured log
 * lines show how often a failure is reported.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/sdl_audio_engine.h"
#include "platform/io/music_contract.h"
#include "platform/io/test_files.h"
#include "support/log_capture.h"

using platform::SdlAudioEngine;

namespace {

// A quarter second of silence as 16-bit mono WAV.
std::string silentWav() {
  // The division drops the half: 22050 / 4 is 5512 samples, or 11024 bytes.
  const std::uint32_t rate = 22050, samples = rate / 4, bytes = samples * 2;
  std::string wav;
  // WAV numbers are stored lowest byte first, whatever the byte order of the machine.
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>(v >> (8 * i)); };
  auto put16 = [&](std::uint16_t v) { wav += static_cast<char>(v); wav += static_cast<char>(v >> 8); };
  wav += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8, plus the data.
  put32(36 + bytes);
  wav += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  wav += "data";
  put32(bytes);
  wav.append(bytes, '\0');
  return wav;
}

// Runs each case on a driver of its choosing (the dummy one unless it says
// otherwise) and puts the caller's choice back.
class SdlAudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    had_driver_ = old != nullptr;
    // The text is copied before useDriver runs, because setting the variable can invalidate the
    // pointer getenv returned.
    saved_driver_ = old ? old : "";
    useDriver("dummy");
  }
  void TearDown() override {
    // A variable that was unset is removed again, not left behind as an empty string.
    if (had_driver_) setenv("SDL_AUDIODRIVER", saved_driver_.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
  }
  static void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

 private:
  bool had_driver_ = false;
  std::string saved_driver_;
};

}  // namespace

TEST_F(SdlAudioEngineTest, PlaysOnTheDummyDevice) {
  TempDir dir;
  std::string wav = putFile(dir, "beep.wav", silentWav());
  // Declared after the folder, so the engine is destroyed first, while its sound file still
  // exists.
  SdlAudioEngine audio;
  ASSERT_TRUE(audio.isOpen());

  EXPECT_NE(audio.playEffect(wav, 1.0f, -0.5f, 0.5f), 0u);
  EXPECT_NE(audio.playEffect(wav, 1.5f, 1.0f, 1.0f), 0u);  // resampled
  EXPECT_NE(audio.playEffect(wav, 1.5f, 0.0f, 1.0f), 0u);  // and kept
  audio.stopAllEffects();
  expectMusicFollowsTheCalls(audio, wav);
}

TEST_F(SdlAudioEngineTest, MissingOrBrokenFilesAreReportedOnceAndPlayNothing) {
  TempDir dir;
  std::string junk = putFile(dir, "junk.mp3", "not a sound");
  SdlAudioEngine audio;
  // Capturing begins once the engine is open, so only playback failures are counted.
  LogCapture log;
  EXPECT_EQ(audio.playEffect(dir.file("absent.mp3"), 1, 0, 1), 0u);
  EXPECT_EQ(audio.playEffect(dir.file("absent.mp3"), 1, 0, 1), 0u);
  audio.playMusic(junk, true);
  EXPECT_FALSE(audio.isMusicPlaying());
  // One line for the absent file, though it was asked for twice, and one for the junk music.
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(SdlAudioEngineTest, WithoutADeviceItLogsOnceAndStaysSilent) {
  useDriver("no-such-driver");
  {
    // Here capturing starts before the engine is built, since the one expected line comes from
    // opening the device; the calls after it must add none.
    LogCapture log;
    SdlAudioEngine audio;
    EXPECT_FALSE(audio.isOpen());
    audio.preloadMusic("sound/main_menu.mp3");
    audio.playMusic("sound/main_menu.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.playEffect("sound/pressed.mp3", 1, 0, 1), 0u);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopAllEffects();
    EXPECT_EQ(log.lines.size(), 1u);
  }
}
