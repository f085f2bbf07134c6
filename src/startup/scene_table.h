#pragma once
// The game's table of screens: one row per scene id, its class name and the
// creator the scene manager calls for every visit, and the exit screen.
//
// A screen is registered by editing its row in scene_table.cpp: include its
// header and put &screen<ItsClass> in place of the placeholder. Until then
// the row shows a placeholder naming the id (placeholder_scene.h).
#include "app/game_scene_manager.h"

// The screen class's own create(), as a creator of the table.
template <class Screen>
BaseScene* screen() {
  return Screen::create();
}

const GameSceneTable& game_scene_table();
