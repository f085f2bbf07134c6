#pragma once
// The one table the application delegate makes its managers through. The
// defaults are the classes' own create(); a test replaces an entry to watch
// a manager being made or to make it fail (a null result).
#include <functional>

class DB;
class GameAdsManager;
class GameEngine;
class GameFontManager;
class GameLogManager;
class GameSceneManager;
class GameServicesManager;
class GameSoundManager;
class GameStringManager;

struct ManagerFactories {
  std::function<GameStringManager*()> strings;
  std::function<DB*()> db;
  std::function<GameLogManager*()> log;
  std::function<GameSceneManager*()> scenes;  // over the game's scene table
  std::function<GameFontManager*()> fonts;
  std::function<GameSoundManager*()> sounds;
  std::function<GameAdsManager*()> ads;
  std::function<GameServicesManager*()> services;
  std::function<GameEngine*()> engine;

  // Every entry the class's own create().
  static ManagerFactories defaults();
};
