/*
 * Makes the default engine on first use, with inUse itself constant-initialised before dynamic
 * initialisation runs.
 */
#include "platform/audio/audio_engine.h"

#include "platform/audio/sdl_audio_engine.h"

namespace platform {
namespace {

AudioEngine& sdlEngine() {
  static SdlAudioEngine engine;
  return engine;
}

}  // namespace

constinit Current<AudioEngine> AudioEngine::inUse{sdlEngine};

}  // namespace platform
