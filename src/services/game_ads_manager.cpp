/*
 * Creates the ads manager and runs its set-up before handing it to the autorelease pool.
 */
#include "services/game_ads_manager.h"

#include <new>

GameAdsManager* GameAdsManager::create() {
  auto* manager = new (std::nothrow) GameAdsManager();
  if (!manager) return nullptr;
  manager->base_init();
  manager->autorelease();
  return manager;
}
