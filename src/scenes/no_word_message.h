#pragma once
// The message a screen shows instead of opening an empty game: the
// language's word base has no word the pad can show (GameEngine::has_word()
// false). OK closes it; nothing else changes.
//
//   if (!engine->has_word()) show_no_word_message(this);
#include "app/game_scene.h"

// The message's overlay, the scene's open dialog; null without a scene.
platform::Node* show_no_word_message(GameScene* scene);
