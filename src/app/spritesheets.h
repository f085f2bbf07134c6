#pragma once
// The game's eleven sprite sheets and which screens want them.
//
// load_spritesheets(id) brings the sprite-frame cache in line with screen
// `id`: a loaded sheet the screen does not want is removed, a wanted one
// for any language or the current one is added, every other row is left
// as it is (a loaded sheet of the other language stays). Every sheet is
// wanted by screens 0 to 7, so the first call loads them all for the run.
// A sheet that cannot be read is logged by the cache and stays not loaded.
#include <array>

#include "app/scene_names.h"

struct spritesheet_entry {
  const char* file;  // found through the search paths: images/md or images/hd
  bool loaded;
  int locale;        // a GameLocales value, or kAnyLocale
  int scenes_mask;   // bit n: wanted by screen n
};

inline constexpr int kAnyLocale = 2;

extern std::array<spritesheet_entry, 11> g_spritesheets;

void load_spritesheets(ge_gleamtide_scene_names id);
// Adds every sheet whose file starts with "achievements_", whatever its
// mask and language: the achievement notice shows over any screen.
void load_achievement_spritesheets();
