#pragma once
// The "state" answer of the automation driver: where the game is and what
// it holds, each part null before what it reads exists.
//
//   scene, scene_name   the shown screen's id and class (the exit screen's too)
//   history             the scene manager's ids, the shown one last
//   engine              "no game", "word", "between words" or "finished"
//   crystals, score, time_used, coins
//   language            "ru" or "en", the language in play
//   word                the hidden word (the driver is for tests: it tells)
//   associations        the four slots' shown texts, "" while closed
//   pad                 the fourteen keys {letter, filler, shown} (app/play_readout.h)
//   strip               the slots {letter}
//   achievements        the local game services' unlocked service ids
//   leaderboard         {leaderboard name: [[account, score], ...]}
#include <optional>
#include <string>

#include "desktop/automation/json_writer.h"

namespace desktop {

// Writes the keys above into the open answer object.
void write_game_state(JsonWriter& out);

// The engine's state as "state" reports it; none before the engine exists.
std::optional<std::string> engine_state();
// The shown screen's id, or -1.
int shown_scene_id();

}  // namespace desktop
