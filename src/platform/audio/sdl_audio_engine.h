#pragma once
// The audio engine over SDL2_mixer.
// No streaming beyond the one music channel, and no 3D sound.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_engine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

// Plays through SDL2_mixer (MP3 and WAV). When no audio device can be opened
// it logs one line and stays silent; every call is then harmless. An effect
// at another pitch is resampled once per (file, pitch) and kept.
class SdlAudioEngine : public AudioEngine {
 public:
  SdlAudioEngine();
  ~SdlAudioEngine() override;
  SdlAudioEngine(const SdlAudioEngine&) = delete;
  SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

  bool isOpen() const { return open_; }

  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void preloadEffect(const std::string& file) override;
  unsigned playEffect(const std::string& file, float pitch, float pan, float gain) override;
  void stopAllEffects() override;

 private:
  template <typename T, typename Load>
  T* cached(std::map<std::string, T*>& cache, const std::string& file, Load load);
  Mix_Music* music(const std::string& file);
  Mix_Chunk* effect(const std::string& file);
  Mix_Chunk* effectAtPitch(const std::string& file, float pitch);

  struct PitchedEffect {
    std::vector<std::int16_t> samples;  // the chunk plays from here
    Mix_Chunk* chunk = nullptr;
  };

  bool open_ = false;
  std::map<std::string, Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> effects_;
  std::map<std::pair<std::string, int>, PitchedEffect> pitched_;  // pitch in hundredths
  unsigned next_effect_id_ = 1;
};

}  // namespace platform
