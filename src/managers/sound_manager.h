#pragma once
// Plays the game's music and sound effects by small numbers, through the
// platform's audio engine (one looping music channel, fire-and-forget
// effects), obeying the two switches of the settings screen.
//
// Music needs both switches on; effects need only the sound switch. The
// switches are read from the store of get_db_manager() at set-up and on
// every updateSoundState(); without a store both count as on (their
// stored defaults). An entry with an empty path, or a number outside its
// table, plays nothing.
//
//   get_sound_manager()->playSoundEffect(1);      // "sound/pressed.mp3"
//   get_sound_manager()->playBackgroundMusic(0);  // loops "sound/soundtrack.mp3"
#include <string>
#include <vector>

#include "platform/base/ref.h"

namespace platform {
class AudioEngine;
}

class SoundManager : public platform::Ref {
 public:
  struct sound_description {
    std::string path;  // through the asset search paths
    bool preload = false;
  };

  ~SoundManager() override;

  // Appends the tables (preloading the entries that ask for it), then
  // reads the switches.
  virtual void base_init(const sound_description* music, unsigned music_count, const sound_description* effects,
                         unsigned effects_count);
  virtual bool isbackgroundSoundAvailable() const { return sound_on && music_on; }
  virtual bool isSoundEffectsAvailable() const { return sound_on; }
  // Restarts from the beginning when the track already plays.
  virtual void playBackgroundMusic(unsigned track);
  virtual void pauseBackgroundMusic();
  virtual void resumeBackgroundMusic();
  // Always stops, whatever the switches say.
  virtual void stopBackgroundMusic();
  virtual void playSoundEffect(unsigned id);
  // All effects, then the music.
  virtual void stopPlaying();
  // Re-reads the switches; stops music that is no longer allowed, never
  // starts any.
  virtual void updateSoundState();

 protected:
  SoundManager() = default;

 private:
  static platform::AudioEngine& audio();

  std::vector<sound_description> effects_;
  std::vector<sound_description> music_;
  bool sound_on = true;
  bool music_on = true;
};
