#pragma once
// The game's ads manager; always created.
#include "services/ads_manager.h"

class GameAdsManager : public AdsManager {
 public:
  // Autoreleased; runs base_init. Null only when memory runs out.
  static GameAdsManager* create();
};
