#include "startup/placeholder_scene.h"

#include <new>
#include <string>

#include "base/registry.h"
#include "startup/scene_table.h"
#include "ui/add_nodes.h"

namespace {

constexpr int kPlaceholderFrameRate = 10;

// An id without a row, or a row without a class name, falls back to "Scene".
std::string class_name_of(int id) {
  for (const GameSceneRow& row : game_scene_table().rows) {
    if (row.id == id && row.class_name) return row.class_name;
  }
  return "Scene";
}

}  // namespace

PlaceholderScene::PlaceholderScene(int scene_id, std::function<void()> exit)
    : GameScene(kPlaceholderFrameRate), id(scene_id), on_exit(std::move(exit)) {}

PlaceholderScene* PlaceholderScene::create(int id) { return make(id, nullptr); }

PlaceholderScene* PlaceholderScene::create_for_exit(std::function<void()> on_exit) {
  return make(GE_OTHER_GAMES_SCENE, std::move(on_exit));
}

PlaceholderScene* PlaceholderScene::make(int id, std::function<void()> on_exit) {
  return created_scene(new (std::nothrow) PlaceholderScene(id, std::move(on_exit)), &PlaceholderScene::set_up);
}

bool PlaceholderScene::set_up() {
  // Not GameScene::init: a placeholder must show even before the engine exists.
  if (!base_init(kBackdropColour)) return false;
  std::string name = class_name_of(id);
  setName(name);
  std::string text = name + " (scene " + std::to_string(id) + ")";
  game_log("placeholder for " + text);
  auto* label = add_label(this, text, 0, platform::Color4B::WHITE, node_area(this, 0.5f, 0.5f, 0.9f, 0.05f),
                          platform::TextAlignment::Center, 1);
  if (label) label->setName("placeholder_label");
  return true;
}

void PlaceholderScene::onBecameRunningScene() {
  GameScene::onBecameRunningScene();
  // Becoming the running scene again while the timer is pending must not schedule a second exit.
  if (!on_exit || isScheduled("do_exit")) return;
  scheduleOnce([this](float) { on_exit(); }, kExitDelay, "do_exit");
}

BaseScene* placeholder_exit_scene(std::function<void()> on_exit) {
  return PlaceholderScene::create_for_exit(std::move(on_exit));
}
