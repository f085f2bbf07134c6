/*
 * Consent and analytics start-up happen in init(), through the inherited base_init().
 */
#include "managers/game_log_manager.h"

#include "platform/base/create.h"

GameLogManager* GameLogManager::create() { return platform::createAndInit<GameLogManager>(); }

bool GameLogManager::init() {
  base_init();
  return true;
}
