/*
 * Builds the music and effect tables as local arrays and hands them to the inherited base_init(),
 * after which sounds are known by their position alone.
 */
#include "managers/game_sound_manager.h"

#include <string>

#include "platform/base/create.h"

GameSoundManager* GameSoundManager::create() { return platform::createAndInit<GameSoundManager>(); }

bool GameSoundManager::init() {
  const sound_description music[kMusicCount] = {{"sound/soundtrack.mp3"}, {"sound/main_menu.mp3"}};
  // Position is the effect number, so the empty rows must stay: dropping one would shift every
  // later sound. The rows listed here fill 0 to 24.
  sound_description effects[kEffectsCount] = {
      {""},
      {"sound/pressed.mp3"},
      {"sound/5_min_left.mp3"},
      {"sound/add_time__btn_appearance.mp3"},
      {"sound/alien_speak_1_en.mp3"},
      {"sound/alien_speak_2_en.mp3"},
      {"sound/alien_speak_3_en.mp3"},
      {"sound/alien_speak_4_en.mp3"},
      {"sound/alien_speak_5_en.mp3"},
      {"sound/alien_speak_1_ru.mp3"},
      {"sound/alien_speak_2_ru.mp3"},
      {"sound/alien_speak_3_ru.mp3"},
      {"sound/alien_speak_4_ru.mp3"},
      {"sound/alien_speak_5_ru.mp3"},
      {"sound/alien_speak_6_ru.mp3"},
      {"sound/assocication_open.mp3"},
      {"sound/crystall_bip.mp3"},
      {"sound/delete_letters.mp3"},
      {"sound/earn_tocken.mp3"},
      {"sound/gift_activation.mp3"},
      {"sound/final.mp3"},
      {"sound/word_guessed.mp3"},
      {"sound/hint_used.mp3"},
      {""},  // never played
      {"sound/task_change.mp3"},
  };
  // Fills the remaining slots: i = 0 puts letter1 in 25, i = 9 puts letter10 in 34, the last of
  // the 35.
  for (unsigned i = 0; i < 10; ++i) effects[25 + i] = {"sound/letter" + std::to_string(i + 1) + ".mp3"};
  // The arrays end with this method; base_init() copies each entry.
  base_init(music, kMusicCount, effects, kEffectsCount);
  return true;
}
