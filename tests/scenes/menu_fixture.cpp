#include "scenes/menu_fixture.h"

#include "app/game_scene.h"
#include "app/game_scene_manager.h"
#include "app/scene_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/events/event_dispatcher.h"

namespace menu_test {

void MenuScenesTest::SetUp() {
  WholeGameTest::SetUp();
  // Consent settled by the device: no question over the menu.
  host_.int_answer = 1;
}

void MenuScenesTest::tap(const std::string& path) {
  platform::Node* target = node(path);
  ASSERT_NE(target, nullptr) << path;
  director().getEventDispatcher()->injectTap(world_centre(target));
  director().step(1.0f / 30);
}

BaseScene* MenuScenesTest::screen() const { return get_running_screen(); }

platform::Node* MenuScenesTest::node(const std::string& path) const {
  BaseScene* shown = screen();
  return shown ? find(shown, path) : nullptr;
}

void MenuScenesTest::rebuild() {
  get_scene_manager()->ReplaceScene(shown_id());
  director().step(0);
}

void MenuScenesTest::play_for(float seconds) {
  GameEngine* engine = get_game_engine();
  if (!engine->isGameStarted()) engine->startGame();
  float left = seconds;
  // In steps, as frames would: a step past the budget's end ends the game.
  while (left > 0) {
    float dt = left < 100 ? left : 100;
    engine->step(dt);
    left -= dt;
  }
  // Achievements unlocked on the way show their notice over the menu.
  if (auto* shown = dynamic_cast<GameScene*>(screen())) shown->close_all_dialogs();
}

std::vector<std::string> MenuScenesTest::effects() const {
  std::vector<std::string> files;
  for (const auto& call : audio_.callsOf("playEffect")) files.push_back(call.file);
  return files;
}

std::vector<std::string> MenuScenesTest::music() const {
  std::vector<std::string> files;
  for (const auto& call : audio_.callsOf("playMusic")) files.push_back(call.file);
  return files;
}

}  // namespace menu_test
