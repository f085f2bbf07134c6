#pragma once
// The game's analytics log; it adds only its set-up.
#include "managers/log_manager.h"

class GameLogManager : public LogManager {
 public:
  // Autoreleased; never null but when memory runs out.
  static GameLogManager* create();
  bool init();
};
