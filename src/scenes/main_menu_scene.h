#pragma once
// The home screen: the title, a ring of planets that tells how much of the
// 100 minutes is used, the pulsing play button, the saucer, the rocket (the
// bonus screen), the round buttons of the bottom row (leaderboard,
// achievements, settings, sound), the social page (Russian only), the
// language's short name, the achievements counter and, with that bonus on,
// the words guessed.
//
// Planets, by the share p (whole per cent) of the budget used: the first
// p ÷ 20 + 1 planets circle the play button, the next stands at (0.8, 0.8)
// of the screen growing from 10 % to 95.5 % of its size over its fifth,
// the rest are hidden; from 80 % on the Earth grows and never circles.
//
// Play leads to the final screen when the game is finished, to the play
// screen when one is started (or, without a word to play, to a message),
// else to the tutorial.
//
// Every set-up (each visit builds a new menu) asks the consent question
// while it is open (service_screens/dialog_gdpr.h), then considers the rate
// offer once per run (service_screens/rate_offer.h). While the menu is the
// running scene an unlocked achievement closes the open dialog and shows
// its notice; on entry, with the first six screens all visited, it unlocks
// the explorer's achievement. The menu owns no timers.
//
// Names for the driver: "MainMenuScene"; "title", "planet_0" … "planet_5",
// "Ufo", "Rocket", "play" (with "play_sign"), "leaderboard",
// "achievements", "achievements_counter", "settings", "sound_on",
// "sound_off", "social", "language", "words_counter"; round buttons carry
// their "icon".
#include <array>

#include "app/game_scene.h"
#include "app/scene_names.h"
#include "platform/actions/action.h"
#include "platform/base/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

class Ufo;
class Rocket;

class MainMenuScene : public GameScene {
 public:
  static constexpr int kFrameRate = 60;
  static constexpr unsigned kPlanets = 6;
  static constexpr unsigned kOrbits = 5;
  static constexpr float kOrbitingScale = 0.32f;
  static constexpr float kPulseScale = 1.24f;
  static constexpr float kPulseSeconds = 1.1f;
  static constexpr unsigned kPressedSound = 1;
  static constexpr unsigned kMenuMusic = 1;
  static constexpr unsigned kAllScenesAchievement = 19;

  // The factory of the scene manager; null when the set-up fails.
  static MainMenuScene* create();

  MainMenuScene() : GameScene(kFrameRate) {}
  int getID() const override { return GE_MAIN_MENU_SCENE; }
  // The social button follows the language.
  void update_locale() override;
  void update_after_gift(int) override {}
  void update_achievements() override { set_achievements_text(); }
  // Menu music, the achievement list, the unlock listener, the explorer's
  // achievement.
  void onBecameRunningScene() override;
  // No notice is addressed to a menu that is gone.
  void onStopRunningScene() override;

  virtual void show_planets();
  virtual void check_for_rate_dialog();
  virtual void set_achievements_text();
  virtual void set_words_num_text();

  // Read-only views for tests.
  platform::Sprite* get_planet(unsigned i) const { return planets[i]; }
  float get_planet_base_scale(unsigned i) const { return planet_base_scales[i]; }
  // The orbits' width W (the play button is 0.3 W across, the outer
  // orbit's radius 0.5 W) and their centre.
  float get_orbit_width() const { return orbit_width; }
  platform::Vec2 get_orbit_centre() const { return orbit_centre; }

 private:
  bool set_up();
  bool add_title();
  bool add_planets();
  void make_orbits();
  bool add_decorations();
  bool add_play_button();
  bool add_bottom_row();
  bool add_sound_toggle(const node_area& area, unsigned design);
  bool add_corner_texts();
  void on_play();
  void on_sound_toggled();

  std::array<platform::Sprite*, kPlanets> planets{};
  std::array<float, kPlanets> planet_base_scales{};
  std::array<platform::RefPtr<platform::Action>, kPlanets> orbit_actions;  // the last stays empty
  float orbit_width = 0;
  platform::Vec2 orbit_centre;
  platform::Sprite* play_button = nullptr;
  platform::Label* language_label = nullptr;
  platform::Label* words_counter = nullptr;
  platform::Label* achievements_counter = nullptr;
  platform::Sprite* sound_on_circle = nullptr;
  platform::Sprite* sound_off_circle = nullptr;
  platform::Sprite* social_button = nullptr;
  Ufo* saucer = nullptr;
  Rocket* rocket = nullptr;
};
