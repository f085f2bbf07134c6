/*
 * Plays music and effects through SDL_mixer, loading files on first use and keeping them until the
 * engine is destroyed. If the device or mixer cannot be opened, open_ stays false and later calls
 * do nothing. Effects at another pitch are resampled once and cached beside the originals.
 */
#include "platform/audio/sdl_audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/pitch_resampler.h"
#include "platform/audio/stereo_pan.h"
#include "platform/base/log.h"
#include "platform/resources/file_utils.h"

namespace platform {
namespace {

constexpr int kEffectChannels = 16;

std::string fullPath(const std::string& file) {
  std::string path = FileUtils::instance().fullPathFor(file);
  if (path.empty()) log("audio: no such sound \"%s\"", file.c_str());
  return path;
}

}  // namespace

SdlAudioEngine::SdlAudioEngine() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("audio: no sound device (%s); staying silent", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("audio: cannot open the mixer (%s); staying silent", Mix_GetError());
    // Undoes the earlier steps here, because the destructor returns at once when open_ is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kEffectChannels);
  open_ = true;
}

SdlAudioEngine::~SdlAudioEngine() {
  if (!open_) return;
  // Playback must end before the chunks and tracks it reads from are freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [key, pitched] : pitched_)
    if (pitched.chunk) Mix_FreeChunk(pitched.chunk);
  for (auto& [file, chunk] : effects_)
    if (chunk) Mix_FreeChunk(chunk);
  for (auto& [file, track] : music_)
    if (track) Mix_FreeMusic(track);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Loads through `load` once per file; a file that fails is remembered as
// null so it is reported once.
template <typename T, typename Load>
T* SdlAudioEngine::cached(std::map<std::string, T*>& cache, const std::string& file, Load load) {
  // Tested before the cache, so a closed engine records no failures and looks up no paths.
  if (!open_) return nullptr;
  auto found = cache.find(file);
  if (found != cache.end()) return found->second;
  std::string path = fullPath(file);
  T* loaded = path.empty() ? nullptr : load(path.c_str());
  if (!path.empty() && !loaded) log("audio: cannot load \"%s\" (%s)", file.c_str(), Mix_GetError());
  return cache[file] = loaded;
}

Mix_Music* SdlAudioEngine::music(const std::string& file) {
  return cached(music_, file, [](const char* path) { return Mix_LoadMUS(path); });
}

Mix_Chunk* SdlAudioEngine::effect(const std::string& file) {
  return cached(effects_, file, [](const char* path) { return Mix_LoadWAV(path); });
}

// The mixer has no pitch of its own; only 16-bit output is resampled.
Mix_Chunk* SdlAudioEngine::effectAtPitch(const std::string& file, float pitch) {
  Mix_Chunk* base = effect(file);
  // Whole hundredths serve as the cache key, so nearby pitches share one copy: 1.234 becomes 123,
  // and a pitch of 10 is clamped to 400.
  int hundredths = static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 100));
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!base || hundredths == 100 || !Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS)
    return base;
  // A copy that could not be made stays in the map with a null chunk, so it is not tried again and
  // the original plays instead.
  auto [slot, made] = pitched_.try_emplace({file, hundredths});
  PitchedEffect& pitched = slot->second;
  if (made) {
    // Loaded chunks are already in the output format, so a frame is 2 bytes per channel: 4000
    // bytes of stereo are 1000 frames.
    size_t frames = base->alen / (2 * static_cast<size_t>(channels));
    pitched.samples = resampleForPitch(reinterpret_cast<const std::int16_t*>(base->abuf), frames, channels,
                                       static_cast<float>(hundredths) / 100);
    // The chunk points into samples without copying, so that vector must not be resized or freed
    // while the chunk is in use. Map entries do not move when others are added, which keeps the
    // pointer good.
    if (!pitched.samples.empty())
      pitched.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.samples.data()),
                                        static_cast<Uint32>(pitched.samples.size() * 2));
  }
  return pitched.chunk ? pitched.chunk : base;
}

void SdlAudioEngine::preloadMusic(const std::string& file) { music(file); }

void SdlAudioEngine::playMusic(const std::string& file, bool loop) {
  Mix_Music* track = music(file);
  // Returning before the halt leaves the current music playing when the new track cannot be
  // loaded.
  if (!track) return;
  Mix_HaltMusic();
  if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) log("audio: cannot play \"%s\" (%s)", file.c_str(), Mix_GetError());
}

void SdlAudioEngine::stopMusic() {
  if (open_) Mix_HaltMusic();
}

void SdlAudioEngine::pauseMusic() {
  if (open_) Mix_PauseMusic();
}

void SdlAudioEngine::resumeMusic() {
  if (open_) Mix_ResumeMusic();
}

// The mixer still counts paused music as playing, hence the second test.
bool SdlAudioEngine::isMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudioEngine::preloadEffect(const std::string& file) { effect(file); }

unsigned SdlAudioEngine::playEffect(const std::string& file, float pitch, float pan, float gain) {
  Mix_Chunk* chunk = effectAtPitch(file, pitch);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return 0;  // every channel busy: the effect is dropped
  // A channel keeps its volume from one effect to the next, so it is set on each play. Gain 0.5
  // becomes 64 of 128.
  Mix_Volume(channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  StereoVolumes sides = stereoVolumes(pan);
  Mix_SetPanning(channel, sides.left, sides.right);
  // The id is a running number, not the mixer channel, which is reused.
  return next_effect_id_++;
}

void SdlAudioEngine::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace platform
