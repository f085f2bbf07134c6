#pragma once
// An audio engine for tests: remembers every call and plays nothing.
// It opens no files and checks no names.

#include <string>
#include <vector>

#include "platform/audio/audio_engine.h"

namespace platform {

// Plays nothing and remembers every call, for tests. The music state follows
// the calls the way a real channel would.
class RecordingAudioEngine : public AudioEngine {
 public:
  struct Call {
    std::string what;  // "preloadMusic", "playMusic", "stopMusic", ... as named below
    std::string file;  // empty for calls without a file
    bool loop = false;
    float pitch = 0, pan = 0, gain = 0;
  };

  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return music_playing_; }
  void preloadEffect(const std::string& file) override;
  unsigned playEffect(const std::string& file, float pitch, float pan, float gain) override;
  void stopAllEffects() override;

  const std::vector<Call>& calls() const { return calls_; }
  // Only the calls named `what`, in order.
  std::vector<Call> callsOf(const std::string& what) const;
  const std::string& currentMusic() const { return music_; }
  void clear() { calls_.clear(); }

 private:
  void record(std::string what, std::string file = {});

  std::vector<Call> calls_;
  std::string music_;
  bool music_playing_ = false;
  bool music_paused_ = false;
  unsigned next_effect_id_ = 1;
};

}  // namespace platform
