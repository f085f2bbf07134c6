#pragma once
// The other-games screen (scene 4): icons of the maker's other games, each
// opening its store page through the platform's URL opener (and logging
// "other_games"). A game whose store link is empty is not offered; the
// k-th offered one sits at the k-th of n + 1 even steps of the height, so a
// single one sits in the middle; with none, "Coming soon..." shows.
//
// The same screen is the exit screen (create_scene_for_exit): it runs its
// exit once, 1.0 s of game time after it became the running scene (timer
// "do_exit"), and neither announces nor grants achievements.
//
// Names: "game_1", "game_2" (the icons), "game_<n>/title", "coming_soon",
// and the corner bar of scene_top_panel.h.
#include <functional>
#include <string>

#include "app/game_scene.h"
#include "platform/scene/label.h"

class OtherGamesScene : public GameScene {
 public:
  static constexpr int kFrameRate = 10;
  static constexpr float kExitDelay = 1.0f;

  // Autoreleased; null when the set-up fails (no engine, a missing picture).
  static OtherGamesScene* create();
  static OtherGamesScene* create_scene_for_exit(std::function<void()> on_exit);
  OtherGamesScene();

  // The common set-up with the exit callback (empty: the normal screen).
  bool init(std::function<void()> on_exit) override;
  int getID() const override { return 4; }
  void update_locale() override;
  void update_after_gift(int) override {}
  void onBecameRunningScene() override;
  void onStopRunningScene() override;

  bool is_exit_screen() const { return bool(exit_callback); }

 private:
  bool add_games();
  void open_game(const std::string& link);

  platform::Sprite* back_circle = nullptr;
  platform::Label* header_label = nullptr;
  std::function<void()> exit_callback;
};
