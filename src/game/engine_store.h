#pragma once
// The engine's store calls, each guarded on its own: a failing call is
// logged with its name and the engine keeps its in-memory state, so the
// game goes on when the disk is full or read-only. Included by the engine's
// own sources only.
#include "game/game_engine.h"
#include "storage/db.h"
#include "storage/store_guard.h"

template <typename Store, typename... Params, typename... Values>
void GameEngine::save(const char* call, void (Store::*write)(Params...), Values... values) {
  DB* db = store();
  guarded(call, [&] { (db->*write)(values...); });
}

template <typename Store, typename T>
T GameEngine::stored(const char* call, T (Store::*read)(), T fallback) {
  DB* db = store();
  return guarded_or(call, fallback, [&] { return (db->*read)(); });
}
