/*
 * Turns track and effect numbers into file paths and passes them to the shared audio engine when
 * the two switches allow it. base_init() fills the tables and must run first, as until then every
 * number is out of range and plays nothing. The switches are members refreshed by
 * updateSoundState(), so a changed setting has no effect until that is called.
 */
#include "managers/sound_manager.h"

#include "base/registry.h"
#include "platform/audio/audio_engine.h"
#include "storage/db.h"
#include "storage/store_guard.h"

// The engine is not owned here, so its sounds are stopped explicitly. In a destructor the call
// reaches this class's stopPlaying(), not a subclass's override.
SoundManager::~SoundManager() { stopPlaying(); }

platform::AudioEngine& SoundManager::audio() { return platform::AudioEngine::current(); }

void SoundManager::base_init(const sound_description* music, unsigned music_count, const sound_description* effects,
                             unsigned effects_count) {
  // Entries are appended, so a second call would leave the earlier numbers as they were and place
  // its own entries after them.
  for (unsigned i = 0; i < music_count; ++i) {
    music_.push_back(music[i]);
    if (music[i].preload && !music[i].path.empty()) audio().preloadMusic(music[i].path);
  }
  for (unsigned i = 0; i < effects_count; ++i) {
    effects_.push_back(effects[i]);
    if (effects[i].preload && !effects[i].path.empty()) audio().preloadEffect(effects[i].path);
  }
  updateSoundState();
}

void SoundManager::playBackgroundMusic(unsigned track) {
  // The range test comes before the path is read, as the index is not checked again.
  if (!isbackgroundSoundAvailable() || track >= music_.size() || music_[track].path.empty()) return;
  if (audio().isMusicPlaying()) audio().stopMusic();
  audio().playMusic(music_[track].path, true);
}

void SoundManager::pauseBackgroundMusic() {
  if (isbackgroundSoundAvailable()) audio().pauseMusic();
}

void SoundManager::resumeBackgroundMusic() {
  if (isbackgroundSoundAvailable()) audio().resumeMusic();
}

void SoundManager::stopBackgroundMusic() { audio().stopMusic(); }

void SoundManager::playSoundEffect(unsigned id) {
  // Number 0 is silent by rule, whatever path the table holds there.
  if (id == 0 || !sound_on || id >= effects_.size() || effects_[id].path.empty()) return;
  audio().playEffect(effects_[id].path, 1.0f, 0.0f, 1.0f);
}

void SoundManager::stopPlaying() {
  audio().stopAllEffects();
  audio().stopMusic();
}

void SoundManager::updateSoundState() {
  if (DB* db = get_db_manager()) {
    // Unread, a switch keeps the state it has.
    music_on = guarded_or("getBackgroundSoundState", music_on, [&] { return db->getBackgroundSoundState(); });
    sound_on = guarded_or("getSoundState", sound_on, [&] { return db->getSoundState(); });
  }
  // Runs without a store too, going by the switches as they stand. Effects already sounding are
  // left to finish.
  if (!isbackgroundSoundAvailable() && audio().isMusicPlaying()) stopBackgroundMusic();
}
