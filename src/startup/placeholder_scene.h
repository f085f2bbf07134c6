#pragma once
// The stand-in for a screen that is not built yet: the backdrop and a
// centred label naming the scene id ("placeholder_label"), with a log line
// when it is made. The exit screen's stand-in runs its exit callback 1 s
// after it became the running scene ("do_exit"), as the real one does.
#include <functional>

#include "app/game_scene.h"

class PlaceholderScene : public GameScene {
 public:
  static constexpr float kExitDelay = 1.0f;

  static PlaceholderScene* create(int id);
  static PlaceholderScene* create_for_exit(std::function<void()> on_exit);

  PlaceholderScene(int id, std::function<void()> on_exit);
  int getID() const override { return id; }
  void update_locale() override {}
  void update_after_gift(int) override {}
  void onBecameRunningScene() override;

 private:
  static PlaceholderScene* make(int id, std::function<void()> on_exit);
  bool set_up();

  int id;
  std::function<void()> on_exit;
};

template <int Id>
BaseScene* placeholder() {
  return PlaceholderScene::create(Id);
}

BaseScene* placeholder_exit_scene(std::function<void()> on_exit);
