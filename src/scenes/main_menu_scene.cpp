/*
 * Builds the main menu: planets circling a pulsing play button, decorations, a row of round
 * buttons and a few counters. set_up runs the building steps in a fixed order, because the orbits
 * are measured from the planets and the play button is sized from the orbits. The share of the
 * game's time already used decides how many planets circle, how large the next one has grown and
 * which stay hidden. The stored state and the services are reached through global getters that may
 * give null, and the menu then falls back to defaults. Music and the achievement listener belong
 * to the time the scene is running, not to its construction.
 */
#include "scenes/main_menu_scene.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "app/game_scene_manager.h"
#include "base/locales.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "game/presents_kind.h"
#include "managers/game_sound_manager.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/actions/speed.h"
#include "platform/runtime/device.h"
#include "play/ufo.h"
#include "scenes/no_word_message.h"
#include "scenes/rocket.h"
#include "scenes/scene_parts.h"
#include "service_screens/achievements_dialog.h"
#include "service_screens/dialog_gdpr.h"
#include "service_screens/rate_offer.h"
#include "services/game_services_manager.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "text/game_string_manager.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/custom_actions.h"
#include "ui/localized_text.h"
#include "ui/message_box_colours.h"

using platform::Color4B;
using platform::Vec2;

namespace {

constexpr platform::Color3B kCircleTint(187, 232, 255);
constexpr platform::Color3B kCrossTint(137, 3, 0);
constexpr Color4B kGreenText(40, 168, 83, 255);
constexpr float kDecorationTurn = 43;
constexpr float kOrbitSeconds = 10'000'000;
constexpr float kCornerX = 0.8f, kCornerY = 0.8f;

// One circular motion per orbit: radius in W, start angle, direction, speed.
struct orbit_row {
  float radius;
  float start_angle;
  bool clockwise;
  float speed;
};
// Angles are in radians, counted from the top of the circle, since show_planets takes x from the
// sine and y from the cosine. The two rows of a pair share radius, direction and speed and start
// half a turn apart, so their planets stay opposite each other. At most kPlanets - 1 planets
// circle, and each uses the row of its own index.
constexpr orbit_row kOrbitRows[MainMenuScene::kOrbits] = {
    {0.5f * 0.54f, 0.5f, true, 1.0f},
    {0.5f * 0.77f, 1.5708f, false, 2.0f},
    {0.5f * 0.77f, 4.71239f, false, 2.0f},
    {0.5f, 0.0f, true, 0.6f},
    {0.5f, 3.14159f, true, 0.6f},
};

// The orbiting planets, then the growing one and how far it has grown.
struct planet_share {
  // Also the index of the growing planet, since the planets before it are the ones that circle.
  unsigned orbiting;
  unsigned growing_fifth;  // 0 … 19
};

// In whole per cent of the budget: a float share gives 44 at 2700 s.
planet_share share_of(float elapsed_seconds) {
  // A negative time counts as zero, which gives one circling planet and the second at its
  // smallest.
  long long seconds = std::max(0LL, static_cast<long long>(std::floor(elapsed_seconds)));
  long long p = seconds * 100 / static_cast<long long>(GameEngine::kGameSeconds);
  // Every 20 per cent adds a circling planet, and the remainder is the growth of the next. At 45
  // per cent k is 45 / 20 + 1 = 3 and r is 5: planets 0 to 2 circle and planet 3 is 5/20 grown.
  // The cap of 1000 keeps a huge elapsed time within unsigned.
  unsigned k = static_cast<unsigned>(std::min(p / 20 + 1, 1000LL));
  unsigned r = static_cast<unsigned>(p % 20);
  // The last planet never circles: past its span it stays in the corner at step 19, so the index
  // remains inside the planets array.
  if (k >= MainMenuScene::kPlanets) return {MainMenuScene::kPlanets - 1, 19};
  return {k, r};
}

void switch_forward(int id) {
  if (GameSceneManager* scenes = get_scene_manager()) scenes->SwitchSceneForward(id);
}

// The circle of the bottom row with its hue-shifted icon.
platform::Sprite* add_round_button(platform::Node* parent, const char* name, const node_area& area, const char* icon,
                                   float ix, float iy, float iw, float ih, unsigned design) {
  auto* circle = add_sprite(parent, "letter_circle.png", ss_fit, area, true);
  if (!circle) return nullptr;
  circle->setName(name);
  circle->setColor(kCircleTint);
  // The icon's area is given in shares of the circle, so it keeps its place whatever size the
  // circle is fitted to.
  auto* picture = add_hue_sprite(circle, icon, node_area(circle, ix, iy, iw, ih), true);
  if (!picture) return nullptr;
  picture->setName("icon");
  set_design_tint(picture, design);
  return circle;
}

}  // namespace

MainMenuScene* MainMenuScene::create() { return created_scene(new (std::nothrow) MainMenuScene(), &MainMenuScene::set_up); }

// The planets must exist before make_orbits, which measures one, and the orbits before
// show_planets and add_play_button, which use their centre and width. A false from any step
// abandons the whole scene.
bool MainMenuScene::set_up() {
  if (!GameScene::init({})) return false;
  setName("MainMenuScene");
  if (!add_title() || !add_planets()) {
    game_log("MainMenuScene: the title or a planet is missing");
    return false;
  }
  make_orbits();
  show_planets();
  if (!add_decorations() || !add_play_button() || !add_bottom_row() || !add_corner_texts()) {
    game_log("MainMenuScene: a picture or a font is missing");
    return false;
  }
  // The reverse undoes the growth, so each cycle ends at the size it began with and the button
  // does not drift larger.
  platform::ScaleBy* grow = platform::ScaleBy::create(kPulseSeconds, kPulseScale);
  play_button->runAction(platform::RepeatForever::create(platform::Sequence::create(grow, grow->reverse())));
  check_for_gdpr_dialog(this);
  check_for_rate_dialog();
  return true;
}

bool MainMenuScene::add_title() {
  // Every locale other than Russian gets the English title.
  const char* frame = ge_cur_locale == GE_LOCALE_RU ? "ru_title.png" : "en_title.png";
  auto* title = add_sprite(this, frame, ss_fit, node_area(this, 0.5f, 0.93f, 0.9f, 0.11f), true);
  if (!title) return false;
  title->setName("title");
  return true;
}

bool MainMenuScene::add_planets() {
  for (unsigned i = 0; i < kPlanets; ++i) {
    std::string frame = GameEngine::get_planet_name(static_cast<GameEngine::ge_planets>(i));
    // The position is a placeholder, and the planets start hidden: show_planets places and reveals
    // those that are due.
    planets[i] = add_sprite(this, frame, ss_fit, node_area(this, 0, 0, 0.25f, 0.16f), false);
    if (!planets[i]) return false;
    planets[i]->setName("planet_" + std::to_string(i));
    // The fitted scale is kept because show_planets multiplies it anew on each call; scaling the
    // current value would add up over repeated calls.
    planet_base_scales[i] = planets[i]->getScale();
  }
  return true;
}

// W is the orbit area's width; where the outer orbit would then cover the
// growing planet (squarish screens), the area's smaller side.
void MainMenuScene::make_orbits() {
  node_area area(this, 0.5f, 0.5f, 0.76f, 0.5f);
  orbit_centre = area.position;
  orbit_width = area.size.width;
  const platform::Size& screen = getContentSize();
  Vec2 corner(kCornerX * screen.width, kCornerY * screen.height);
  // Measured at the fitted scale, so this has to run before show_planets changes the planet's
  // size.
  float planet_half = planets[kPlanets - 1]->getBoundingBox().size.width / 2;
  float reach = 0.5f * orbit_width + kOrbitingScale * planet_half;
  // On a square screen of side 1000 the corner point is about 424 from the centre, while the outer
  // orbit alone reaches 380; with the planets' halves added they would overlap, so the width drops
  // from 760 to 500.
  if (orbit_centre.distance(corner) < reach + planet_half)
    orbit_width = std::min(area.size.width, area.size.height);
  for (unsigned i = 0; i < kOrbits; ++i) {
    const orbit_row& row = kOrbitRows[i];
    platform::ActionInterval* circle =
        MoveByCircle::create(kOrbitSeconds, orbit_centre, row.radius * orbit_width, row.start_angle, row.clockwise);
    // Speed wraps the motion just where the rate differs from 1. The actions are only stored here;
    // show_planets starts each one when its planet is due.
    orbit_actions[i] = row.speed == 1.0f ? static_cast<platform::Action*>(circle)
                                         : static_cast<platform::Action*>(platform::Speed::create(circle, row.speed));
  }
}

void MainMenuScene::show_planets() {
  GameEngine* engine = get_game_engine();
  // Without an engine the menu looks as it does at the start of a game.
  planet_share share = share_of(engine ? engine->get_elapsed_time() : 0);
  for (unsigned i = 0; i < kPlanets; ++i) {
    platform::Sprite* planet = planets[i];
    if (i < share.orbiting) {
      // A planet already moving is left alone, so a repeated call does not throw it back to its
      // starting point.
      if (planet->getNumberOfRunningActions() == 0 && orbit_actions[i]) {
        planet->setScale(kOrbitingScale * planet_base_scales[i]);
        // The motion places it only from its first step on.
        const orbit_row& row = kOrbitRows[i];
        float radius = row.radius * orbit_width;
        planet->setPosition(orbit_centre + Vec2(radius * std::sin(row.start_angle), radius * std::cos(row.start_angle)));
        planet->runAction(orbit_actions[i].get());
      }
      planet->setVisible(true);
    } else if (i == share.orbiting) {
      // Growth runs from 0.1 of the fitted size to 0.955 at step 19; step 5 gives 0.1 + 0.9 * 5 /
      // 20 = 0.325.
      planet->setScale(planet_base_scales[i] * (0.1f + 0.9f * float(share.growing_fifth) / 20));
      const platform::Size& screen = getContentSize();
      planet->setPosition(kCornerX * screen.width, kCornerY * screen.height);
      planet->setVisible(true);
    } else {
      planet->setVisible(false);
    }
  }
}

bool MainMenuScene::add_decorations() {
  node_area ufo_area(this, 0.18f, 0.22f, 0.2f, 0.1f);
  saucer = add_node(this, Ufo::create_ufo(ufo_area), ss_fit, ufo_area, true);
  node_area rocket_area(this, 0.82f, 0.22f, 0.1f, 0.2f);
  rocket = add_node(this, Rocket::create_rocket(rocket_area), ss_fit, rocket_area, true);
  if (!saucer || !rocket) return false;
  saucer->setRotation(kDecorationTurn);
  rocket->setRotation(kDecorationTurn);
  // Of the two decorations only the rocket is made a button here, and it leads to the bonus
  // screen.
  make_one_state_increasing_button(
      rocket, [] { switch_forward(GE_GIFT_SCENE); }, kPressedSound, true, {}, widened(0.5f, 0.5f, 2, 2));
  return true;
}

bool MainMenuScene::add_play_button() {
  // Half the button is 0.15 of the orbit width and the innermost orbit's radius is 0.27, which
  // leaves 0.12 between them for the planet and the pulse. Changing one of these shares means
  // checking the others.
  float side = 0.3f * orbit_width;
  play_button = add_sprite(this, "play_btn.png", ss_fit, area_at(this, orbit_centre, {side, side}), true);
  if (!play_button) return false;
  play_button->setName("play");
  auto* sign = add_sprite(play_button, "play_sign.png", ss_fit, node_area(play_button, 0.55f, 0.47f, 0.5f, 0.5f), true);
  if (!sign) return false;
  sign->setName("play_sign");
  make_one_state_increasing_button(play_button, [this] { on_play(); }, kPressedSound, true);
  return true;
}

// A finished game is asked about first, so it leads to the final screen whatever isGameStarted
// says. A started game opens the play screen only when it has a word; otherwise a message appears
// over the menu. Without an engine the tap does nothing.
void MainMenuScene::on_play() {
  GameEngine* engine = get_game_engine();
  if (!engine) return;
  if (engine->isGameFinished()) {
    switch_forward(GE_FINAL_SCENE);
  } else if (engine->isGameStarted()) {
    if (engine->has_word()) {
      switch_forward(GE_PLAY_SCENE);
    } else {
      show_no_word_message(this);
    }
  } else {
    // The tutorial starts the game and checks for a word itself.
    switch_forward(GE_DEMO_SCENE);
  }
}

namespace {

void show_service_list(bool leaderboard) {
  ServicesManager* services = get_services_manager();
  GameEngine* engine = get_game_engine();
  if (!services) return;
  // The score goes out before either list is opened; without an engine 0 is submitted.
  services->submit_score(engine ? engine->get_score() : 0);
  services->load_achievements();
  if (leaderboard) {
    services->show_leader_board();
  } else {
    services->show_achievements();
  }
}

}  // namespace

bool MainMenuScene::add_bottom_row() {
  unsigned design = current_design();
  node_area leader_area(this, 0.125f, 0.1f, 0.125f, 0.075f);
  node_area achiev_area(this, 0.3125f, 0.1f, 0.125f, 0.075f);
  node_area settings_area(this, 0.6875f, 0.1f, 0.125f, 0.075f);
  auto* leader = add_round_button(this, "leaderboard", leader_area, "mm_leader.png", 0.5f, 0.5f, 0.68f, 0.68f, design);
  auto* achiev = add_round_button(this, "achievements", achiev_area, "mm_achiev.png", 0.5f, 0.49f, 0.66f, 0.66f, design);
  auto* settings =
      add_round_button(this, "settings", settings_area, "mm_settings.png", 0.5f, 0.5f, 0.62f, 0.62f, design);
  if (!leader || !achiev || !settings) return false;
  make_one_state_increasing_button(leader, [] { show_service_list(true); }, kPressedSound, true);
  make_one_state_increasing_button(achiev, [] { show_service_list(false); }, kPressedSound, true);
  make_one_state_increasing_button(settings, [] { switch_forward(GE_SETTINGS_SCENE); }, kPressedSound, true);

  node_area counter_area = achiev_area;
  // The counter hangs under the achievements circle. Its centre is 0.85 of the circle's area
  // height below and its half height is 0.275, so its top edge is at 0.575, just under the area's
  // edge at 0.5. The triple width leaves room for longer counts.
  counter_area.position.y -= 0.85f * achiev_area.size.height;
  counter_area.size = {3 * achiev_area.size.width, 0.55f * achiev_area.size.height};
  achievements_counter = add_label(this, "", 0, kGreenText, counter_area, platform::TextAlignment::Center, 1);
  if (!achievements_counter) return false;
  achievements_counter->setName("achievements_counter");
  set_achievements_text();
  return add_sound_toggle(node_area(this, 0.875f, 0.1f, 0.125f, 0.075f), design);
}

bool MainMenuScene::add_sound_toggle(const node_area& area, unsigned design) {
  // Both circles share one area, and the crossed one is added second, so it covers the other when
  // visible. Its visibility is the toggle's state: hidden means sound on.
  sound_on_circle = add_round_button(this, "sound_on", area, "mm_sound_on.png", 0.5f, 0.5f, 0.7f, 0.6f, design);
  sound_off_circle = add_round_button(this, "sound_off", area, "mm_sound_off.png", 0.42f, 0.5f, 0.7f, 0.6f, design);
  if (!sound_on_circle || !sound_off_circle) return false;
  auto* cross = add_sprite(sound_off_circle, "krest_bold.png", ss_fit,
                           node_area(sound_off_circle, 0.78f, 0.5f, 0.2f, 0.2f), true);
  if (!cross) return false;
  cross->setName("cross");
  cross->setColor(kCrossTint);
  DB* store = get_db_manager();
  // Sound counts as on when there is no store; true is also the fallback for the guarded read.
  bool sound_on = !store || guarded_or("getSoundState", true, [&] { return store->getSoundState(); });
  sound_off_circle->setVisible(!sound_on);
  make_two_state_button(sound_on_circle, sound_off_circle, [this] { on_sound_toggled(); }, kPressedSound, true);
  return true;
}

// The crossed circle has flipped already when this runs.
void MainMenuScene::on_sound_toggled() {
  bool sound_on = !sound_off_circle->isVisible();
  // The new state is stored before the sound manager is told to update, since that call is given
  // no value. Music starts last, and only when the sound was switched on.
  if (DB* store = get_db_manager()) guarded("updateSoundState", [&] { store->updateSoundState(sound_on); });
  GameSoundManager* sounds = get_sound_manager();
  if (!sounds) return;
  sounds->updateSoundState();
  if (sound_on) sounds->playBackgroundMusic(kMenuMusic);
}

bool MainMenuScene::add_corner_texts() {
  social_button = add_sprite(this, "vk_btn.png", ss_fit, node_area(this, 0, 0.835f, 0.12f, 0.058f, 0, 0.5f), true);
  if (!social_button) return false;
  social_button->setName("social");
  // The link text is looked up at the tap, so it follows the locale of that moment.
  make_one_state_increasing_button(
      social_button, [] { platform::Device::openURL(localized_utf8(GE_STR_VK_PAGE_LINK)); }, kPressedSound, true);
  // Called once the button exists, because it decides whether the button shows: only in the
  // Russian locale.
  update_locale();

  language_label = add_label(this, localized_utf8(GE_STR_LANGUAGE_CODE), 0, kGreenText,
                             node_area(this, 0.69f, 0.035f, 0.3f, 0.04f), platform::TextAlignment::Center, 1);
  words_counter = add_label(this, "", 3, Color4B::WHITE, node_area(this, 0.5f, 0.85f, 0.3f, 0.1f),
                            platform::TextAlignment::Center, 1);
  if (!language_label || !words_counter) return false;
  language_label->setName("language");
  words_counter->setName("words_counter");
  set_words_num_text();
  // The count is filled in either way; the label shows only while the pk_words_num bonus is
  // switched on, as read when the scene is built.
  words_counter->setVisible(is_present_switched_on(pk_words_num));
  return true;
}

void MainMenuScene::update_locale() {
  if (social_button) social_button->setVisible(ge_cur_locale == GE_LOCALE_RU);
}

void MainMenuScene::set_achievements_text() {
  if (!achievements_counter) return;
  ServicesManager* services = get_services_manager();
  std::size_t unlocked = services ? services->get_unlocked_achievements_count() : 0;
  std::size_t all = services ? services->get_all_achievements_count() : 0;
  // Without services the text is "0/0".
  achievements_counter->setString(std::to_string(unlocked) + "/" + std::to_string(all));
}

void MainMenuScene::set_words_num_text() {
  if (!words_counter) return;
  DB* store = get_db_manager();
  int words = store ? guarded_or("getWordsCount", 0, [&] { return store->getWordsCount(); }) : 0;
  words_counter->setString(std::to_string(words));
}

// The leading :: is needed: inside the class the member's name hides the free function.
void MainMenuScene::check_for_rate_dialog() { ::check_for_rate_dialog(this); }

void MainMenuScene::onBecameRunningScene() {
  GameScene::onBecameRunningScene();
  if (GameSoundManager* sounds = get_sound_manager()) {
    // Stopping first makes the menu music start afresh even if music was already playing.
    sounds->stopBackgroundMusic();
    sounds->playBackgroundMusic(kMenuMusic);
  }
  ServicesManager* services = get_services_manager();
  if (!services) return;
  services->load_achievements();
  // The listener is set before the check below, so an achievement unlocked there can already be
  // announced. Open dialogs are closed first, so the notice replaces them instead of stacking on
  // top.
  services->set_onunlock_achievement_listener([this](std::size_t achievement) {
    close_all_dialogs();
    show_achievement(this, achievement, [this] { close_all_dialogs(); });
  });
  DB* store = get_db_manager();
  int visits = store ? guarded_or("getScenesVisitsState", 0, [&] { return store->getScenesVisitsState(); }) : 0;
  // Every bit of kAllScenesVisited must be set, and other bits are ignored. With a mask of 7,
  // visits of 5 would not pass and 15 would.
  if ((visits & kAllScenesVisited) == kAllScenesVisited) services->unlock_achievement(kAllScenesAchievement);
}

void MainMenuScene::onStopRunningScene() {
  // The listener holds a pointer to this scene, so it is removed when the scene stops running;
  // left in place, a later unlock could call into a destroyed scene.
  if (ServicesManager* services = get_services_manager()) services->set_onunlock_achievement_listener({});
  GameScene::onStopRunningScene();
}
