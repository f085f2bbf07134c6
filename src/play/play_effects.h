#pragma once
// The play screen's sound effects, through the sound manager when there
// is one.
#include "base/registry.h"
#include "managers/game_sound_manager.h"

inline void play_effect(unsigned id) {
  if (GameSoundManager* sounds = get_sound_manager()) sounds->playSoundEffect(id);
}
