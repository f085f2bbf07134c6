#pragma once
// The sound interface the game plays through: one music channel and effects.
// It does not decode or mix itself; the SDL engine does, a recording one stands in for tests.

#include <string>

#include "platform/base/current.h"

namespace platform {

// The game's sound: one music channel and fire-and-forget effects. File names
// are looked up through FileUtils. Main thread only.
class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  // Music: a new track replaces the one playing. Paused music is not playing.
  virtual void preloadMusic(const std::string& file) = 0;
  virtual void playMusic(const std::string& file, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;

  // Effects: pitch 1 is the recorded speed, pan runs from -1 (left) to 1
  // (right), gain from 0 to 1. Returns an id for the playing effect, 0 when
  // nothing plays.
  virtual void preloadEffect(const std::string& file) = 0;
  virtual unsigned playEffect(const std::string& file, float pitch, float pan, float gain) = 0;
  virtual void stopAllEffects() = 0;

  // The engine in use: the one set last, else an SDL engine made on first use.
  // The caller keeps ownership of an engine it sets; nullptr returns to the default.
  static Current<AudioEngine> inUse;
  static AudioEngine& current() { return inUse.get(); }
  static void setCurrent(AudioEngine* engine) { inUse.set(engine); }
};

}  // namespace platform
