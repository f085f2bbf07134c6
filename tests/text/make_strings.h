#pragma once
// The game's string manager as start-up makes it, owned by the test.
#include "platform/base/autorelease_pool.h"
#include "platform/base/ref_ptr.h"
#include "text/game_string_manager.h"

inline platform::RefPtr<GameStringManager> make_strings() {
  platform::RefPtr<GameStringManager> strings = GameStringManager::create();
  platform::AutoreleasePool::current().clear();
  return strings;
}
