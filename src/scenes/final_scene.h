#pragma once
// The end of a game, when its 100 minutes are used: a short story played
// once per visit. The saucer comes down onto the Earth and lands, the
// congratulation and the number of words guessed appear with the
// leaderboard and new-game buttons, the cap opens, the pilot grows and
// speaks, and fireworks burst in the sky.
//
// The story, in seconds from the set-up:
//   0      the final music          5.4   landing (1.8 s), still moving down
//   7.3    "Congratulation!"        7.35  "You guessed :"
//   7.4    the score and its word   7.45  leaderboard and play buttons
//   8.05   the cap opens (the pilot grows 2.1 s later)
//   11.05, 16.05, 23.05, 28.05, 33.05  the pilot's five phrases
//   38.05  Russian only: a sixth phrase
//
// Fireworks: every 4 s from 4.1 s on, a random number of the seven
// launchers that are idle move to a new place in the upper sky, away from
// its middle third where the saucer lands, and burst within 3 s.
//
// Play starts a new game and puts the play screen in this one's place;
// back (the button or the key) keeps the finished game. Leaving silences
// the pilot at once.
//
// Timers: "start_blinking" (once, 0.1 s), "play_resize" (every 1.2 s, the
// play button's pulse), "single_blinking" (every 4 s), "<j>_star_up" (the
// launch of firework j). Names for the driver: "FinalScene"; "back"
// ("back_sign"), "earth", "green_planet", "Fireworks" ×7,
// "congratulation", "guessed", "count", "words", "leaderboard" ("disc",
// "icon"), "play" ("play_sign"), "Ufo".
#include <array>

#include "app/game_scene.h"
#include "app/scene_names.h"
#include "platform/actions/action_interval.h"
#include "platform/base/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scenes/fireworks.h"

class Ufo;

class FinalScene : public GameScene {
 public:
  static constexpr int kFrameRate = 30;
  static constexpr unsigned kFireworks = 7;
  static constexpr unsigned kFinalMusic = 20;
  static constexpr float kBlinkingSeconds = 4.0f;
  static constexpr float kResizeSeconds = 1.2f;
  // The first phrase's effect in each language; the rest follow in order.
  static constexpr unsigned kFirstPhraseEn = 4;
  static constexpr unsigned kFirstPhraseRu = 9;

  static FinalScene* create();

  FinalScene() : GameScene(kFrameRate) {}
  int getID() const override { return GE_FINAL_SCENE; }
  void update_locale() override;
  void update_after_gift(int) override {}
  void onBecameRunningScene() override;
  void onStopRunningScene() override;

  virtual void play_resize(float delta);
  virtual void start_blinking(float delta);
  virtual void start_single_blinking(float delta);
  // Where firework `firework` bursts next.
  virtual void set_new_coordinates(Fireworks* firework);

  Fireworks* get_firework(unsigned j) const { return fireworks[j]; }
  Ufo* get_saucer() const { return saucer; }

 private:
  bool set_up();
  bool add_back_button();
  bool add_planets();
  bool add_labels();
  bool add_buttons();
  void run_story();
  void show_score();

  platform::Sprite* back_button = nullptr;
  platform::Sprite* leaderboard_button = nullptr;
  platform::Sprite* play_button = nullptr;
  platform::Label* congratulation_label = nullptr;
  platform::Label* guessed_label = nullptr;
  platform::Label* count_label = nullptr;
  platform::Label* words_label = nullptr;
  Ufo* saucer = nullptr;
  std::array<Fireworks*, kFireworks> fireworks{};
  node_area earth_area{nullptr, 0, 0, 0, 0};
  platform::RefPtr<platform::ActionInterval> pulse;
  platform::RefPtr<platform::ActionInterval> reverse_pulse;
  bool pulse_flag = false;
};
