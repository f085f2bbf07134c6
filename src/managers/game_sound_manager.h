#pragma once
// The game's sound tables. Music: 0 "sound/soundtrack.mp3" (play), 1
// "sound/main_menu.mp3". Effects 0 to 34, numbered as the game cites them:
// 0 plays nothing, 1 "sound/pressed.mp3", 2 "sound/5_min_left.mp3", ...,
// 23 an entry never played, 25 to 34 "sound/letter1.mp3" to
// "sound/letter10.mp3". Nothing is preloaded: files load on first use.
#include "managers/sound_manager.h"

class GameSoundManager : public SoundManager {
 public:
  static constexpr unsigned kMusicCount = 2;
  static constexpr unsigned kEffectsCount = 35;

  // Autoreleased; never null but when memory runs out.
  static GameSoundManager* create();
  bool init();
};
