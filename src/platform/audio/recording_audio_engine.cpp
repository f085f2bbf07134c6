/*
 * Logs each sound call in order and keeps a small model of the music channel beside the log. Two
 * flags tell playing, paused and stopped apart, and both are false when stopped.
 */
#include "platform/audio/recording_audio_engine.h"

namespace platform {

void RecordingAudioEngine::record(std::string what, std::string file) {
  calls_.push_back(Call{std::move(what), std::move(file)});
}

void RecordingAudioEngine::preloadMusic(const std::string& file) { record("preloadMusic", file); }

void RecordingAudioEngine::playMusic(const std::string& file, bool loop) {
  record("playMusic", file);
  // Relies on record having just appended this call, so back() is its entry.
  calls_.back().loop = loop;
  music_ = file;
  music_playing_ = true;
  music_paused_ = false;
}

void RecordingAudioEngine::stopMusic() {
  record("stopMusic");
  music_.clear();
  music_playing_ = music_paused_ = false;
}

void RecordingAudioEngine::pauseMusic() {
  record("pauseMusic");
  // Pausing while stopped sets nothing, so a later resume does not start music. A second pause
  // leaves the paused flag set.
  if (music_playing_) music_paused_ = true;
  music_playing_ = false;
}

void RecordingAudioEngine::resumeMusic() {
  record("resumeMusic");
  if (music_paused_) music_playing_ = true;
  music_paused_ = false;
}

void RecordingAudioEngine::preloadEffect(const std::string& file) { record("preloadEffect", file); }

unsigned RecordingAudioEngine::playEffect(const std::string& file, float pitch, float pan, float gain) {
  record("playEffect", file);
  calls_.back().pitch = pitch;
  calls_.back().pan = pan;
  calls_.back().gain = gain;
  // Ids start at 1 because the interface keeps 0 for an effect that does not play.
  return next_effect_id_++;
}

void RecordingAudioEngine::stopAllEffects() { record("stopAllEffects"); }

std::vector<RecordingAudioEngine::Call> RecordingAudioEngine::callsOf(const std::string& what) const {
  std::vector<Call> found;
  for (const auto& call : calls_)
    if (call.what == what) found.push_back(call);
  return found;
}

}  // namespace platform
