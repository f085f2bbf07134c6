#pragma once
// The base of the game engine: a game's life cycle as the application and
// the scenes see it. GameEngine holds the rules.
#include "platform/base/ref.h"

class Engine : public platform::Ref {
 public:
  ~Engine() override = default;

  virtual bool init() { return true; }
  virtual bool isGameStarted() = 0;
  virtual bool isGameFinished() = 0;
  virtual int countGameStarted() = 0;
  virtual int counfGameFinished() = 0;
  virtual void startGame() = 0;
  // Reads the game of the current language from the store.
  virtual void load() = 0;
  // One frame of `dt` seconds.
  virtual void step(float dt) = 0;
};
