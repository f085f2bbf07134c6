#include "platform/audio/audio_engine.h"

#include <memory>

#include "platform/audio/sdl_audio_engine.h"

namespace platform {
namespace {

AudioEngine* g_current = nullptr;

}  // namespace

AudioEngine& AudioEngine::current() {
  if (g_current) return *g_current;
  static std::unique_ptr<SdlAudioEngine> fallback = std::make_unique<SdlAudioEngine>();
  return *fallback;
}

void AudioEngine::setCurrent(AudioEngine* engine) { g_current = engine; }

}  // namespace platform
