/*
 * Builds the end-of-game screen and plays its story. set_up makes the pictures, launchers, labels
 * and buttons first and the saucer after them, because the saucer is sized from earth_area and
 * run_story then drives labels and buttons from one long action sequence on the saucer. Beside the
 * story, play_resize keeps the play button swelling and shrinking, and start_single_blinking sends
 * off fireworks. The score is not kept here: score() asks the engine for it whenever a label or
 * the leaderboard needs it.
 */
#include "scenes/final_scene.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "app/game_scene_manager.h"
#include "base/chance.h"
#include "base/locales.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "managers/game_sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "play/ufo.h"
#include "scenes/scene_parts.h"
#include "services/game_services_manager.h"
#include "text/game_string_manager.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/localized_text.h"
#include "ui/message_box_colours.h"
#include "ui/to_utf8.h"

using platform::Color4B;
using platform::Vec2;

namespace {

constexpr Color4B kCountColour(254, 184, 1, 255);
constexpr float kPulseScale = 1.24f;
// Must stay below kResizeSeconds (1.2 s), so that one swelling or shrinking has ended before
// play_resize starts the next.
constexpr float kPulseSeconds = 1.1f;
constexpr unsigned kPressedSound = 1;
constexpr float kSaucerShare = 0.72f;  // of the Earth's width

// Zero without an engine, so callers need no check of their own.
int score() {
  GameEngine* engine = get_game_engine();
  return engine ? engine->get_score() : 0;
}

// The word that follows the number, in the form the string manager gives for n; empty without a
// manager.
std::string words_text(int n) {
  GameStringManager* strings = get_string_manager();
  return strings ? to_utf8(strings->getWordsTextString(n)) : std::string();
}

}  // namespace

FinalScene* FinalScene::create() { return created_scene(new (std::nothrow) FinalScene(), &FinalScene::set_up); }

bool FinalScene::set_up() {
  if (!GameScene::init({})) return false;
  setName("FinalScene");
  if (!add_back_button() || !add_planets()) {
    game_log("FinalScene: a picture is missing");
    return false;
  }
  for (unsigned j = 0; j < kFireworks; ++j) {
    // The position is only a placeholder: set_new_coordinates places a launcher before each
    // launch. The size is what counts here.
    node_area area(this, 0, 0, 0.1f, 0.1f);
    fireworks[j] = add_node(this, Fireworks::create_fireworks(area), ss_fit, area, true);
    if (!fireworks[j]) {
      game_log("FinalScene: no fireworks");
      return false;
    }
  }
  if (!add_labels() || !add_buttons()) {
    game_log("FinalScene: a picture or a font is missing");
    return false;
  }
  float w = kSaucerShare * earth_area.size.width;
  const platform::Size& screen = getContentSize();
  // The saucer starts at 1.1 screen heights, above the top edge, and run_story keeps its x all the
  // way down.
  node_area saucer_area = area_at(this, {0.5f * screen.width, 1.1f * screen.height}, {w, 0.9f * w});
  saucer = add_node(this, Ufo::create_ufo(saucer_area), ss_fit, saucer_area, true);
  if (!saucer) {
    game_log("FinalScene: no saucer");
    return false;
  }
  // Both actions are kept as patterns and only clones of them run. The first swelling starts here,
  // which is why pulse_flag begins as false: the first play_resize, 1.2 s later, has to shrink the
  // button back.
  pulse = platform::ScaleBy::create(kPulseSeconds, kPulseScale);
  reverse_pulse = pulse->reverse();
  play_button->runAction(pulse->clone());
  run_story();
  scheduleOnce([this](float dt) { start_blinking(dt); }, 0.1f, "start_blinking");
  schedule([this](float dt) { play_resize(dt); }, "play_resize", kResizeSeconds);
  return true;
}

bool FinalScene::add_back_button() {
  back_button = add_sprite(this, "top_panel_small_circle.png", ss_fit, node_area(this, 0.12f, 0.93f, 0.13f, 0.13f), true);
  if (!back_button) return false;
  back_button->setName("back");
  auto* sign = add_sprite(back_button, "back_btn.png", ss_fit, node_area(back_button, 0.47f, 0.5f, 0.5f, 0.5f), true);
  if (!sign) return false;
  sign->setName("back_sign");
  make_one_state_increasing_button(
      back_button,
      [] {
        if (GameSceneManager* scenes = get_scene_manager()) scenes->SwitchSceneBack();
      },
      kPressedSound, true, {}, widened(1, 1, 3, 3));
  return true;
}

bool FinalScene::add_planets() {
  earth_area = node_area(this, 0.5f, 0.06f, 0.78f, 0.5f);
  // On wide screens the height limits the Earth. At 1080 by 1920 the width is the smaller of 842
  // and 691, so 691; the saucer, sized from it, comes out about 498 wide.
  earth_area.size.width = std::min(earth_area.size.width, 0.36f * getContentSize().height);
  auto* earth = add_sprite(this, "earth.png", ss_fill, earth_area, true);
  auto* home = add_sprite(this, "green_planet.png", ss_fill, node_area(this, 0.89f, 0.93f, 0.09f, 0.05f), true);
  if (!earth || !home) return false;
  earth->setName("earth");
  home->setName("green_planet");
  return true;
}

bool FinalScene::add_labels() {
  auto centred = platform::TextAlignment::Center;
  congratulation_label = add_label(this, localized_utf8(GE_STR_CONGRATULATION), 1, Color4B::WHITE,
                                   node_area(this, 0.5f, 0.86f, 1.0f, 0.054f), centred, 1);
  guessed_label = add_label(this, localized_utf8(GE_STR_YOU_GUESSED), 0, Color4B::WHITE,
                            node_area(this, 0.5f, 0.8f, 0.6f, 0.05f), centred, 1);
  count_label = add_label(this, "0", 2, kCountColour, node_area(this, 0.5f, 0.69f, 0.6f, 0.142f), centred, 1);
  words_label = add_label(this, words_text(0), 0, Color4B::WHITE, node_area(this, 0.5f, 0.61f, 0.6f, 0.05f), centred, 1);
  if (!congratulation_label || !guessed_label || !count_label || !words_label) return false;
  const std::pair<platform::Label*, const char*> names[] = {
      {congratulation_label, "congratulation"}, {guessed_label, "guessed"}, {count_label, "count"}, {words_label, "words"}};
  // All four stay hidden until their step of the story shows them.
  for (auto [label, name] : names) {
    label->setName(name);
    label->setVisible(false);
  }
  return true;
}

bool FinalScene::add_buttons() {
  // Both buttons start from the same centred area and move apart by 1.1 of its height each way.
  // With a screen 2000 high the area is 220 high, so the centres end up 484 apart.
  node_area left(this, 0.5f, 0.11f, 0.22f, 0.11f);
  node_area right = left;
  left.position.x -= 1.1f * left.size.height;
  right.position.x += 1.1f * right.size.height;

  leaderboard_button = add_sprite(this, "letter_circle.png", ss_fit, left, false);
  if (!leaderboard_button) return false;
  leaderboard_button->setName("leaderboard");
  // Black at opacity 100 of 255, this picture shows as a dark translucent rim round the disc,
  // which covers nine tenths of it.
  leaderboard_button->setColor({0, 0, 0});
  leaderboard_button->setOpacity(100);
  auto* disc = add_sprite(leaderboard_button, "letter_circle.png", ss_fit,
                          node_area(leaderboard_button, 0.5f, 0.5f, 0.9f, 0.9f), true);
  if (!disc) return false;
  disc->setName("disc");
  auto* icon = add_hue_sprite(disc, "mm_leader.png", node_area(disc, 0.5f, 0.5f, 0.67f, 0.67f), true);
  if (!icon) return false;
  icon->setName("icon");
  set_design_tint(icon, current_design());
  make_one_state_increasing_button(
      leaderboard_button,
      [] {
        if (ServicesManager* services = get_services_manager()) {
          // The score is submitted before the board opens, so the board is asked for with this
          // game's result already handed over.
          services->submit_score(score());
          services->show_leader_board();
        }
      },
      kPressedSound, true);

  play_button = add_sprite(this, "play_btn.png", ss_fit, right, false);
  if (!play_button) return false;
  play_button->setName("play");
  auto* sign = add_sprite(play_button, "play_sign.png", ss_fit, node_area(play_button, 0.55f, 0.47f, 0.5f, 0.5f), true);
  if (!sign) return false;
  sign->setName("play_sign");
  make_one_state_increasing_button(
      play_button,
      [] {
        // The new game is started before the switch, so the play screen comes up on that game and
        // not on the finished one.
        if (GameEngine* engine = get_game_engine()) engine->startGame();
        if (GameSceneManager* scenes = get_scene_manager()) scenes->ReplaceScene(GE_PLAY_SCENE);
      },
      kPressedSound, true);
  return true;
}

// Puts the story together as a list of steps and hands it to the saucer as one sequence. The
// language is read once, here: a later change reaches the labels through update_locale, but the
// phrases stay in the language of the set-up.
void FinalScene::run_story() {
  float x = saucer->getPositionX();
  // Two heights over the Earth: the saucer flies down to 0.8 of the Earth's height above the
  // area's position and sinks to 0.6 during the landing. The landing animation and that last move
  // both take 1.8 s and must be changed together.
  float above = earth_area.position.y + 0.8f * earth_area.size.height;
  float landed = earth_area.position.y + 0.6f * earth_area.size.height;
  unsigned first = ge_cur_locale == GE_LOCALE_RU ? kFirstPhraseRu : kFirstPhraseEn;
  std::vector<platform::FiniteTimeAction*> story = {
      at_once([] { play_effect(kFinalMusic); }),
      platform::MoveTo::create(5.4f, {x, above}),
      at_once([this] { saucer->start_landing(1.8f); }),
      platform::MoveTo::create(1.8f, {x, landed}),
      pause_for(0.1f),
      at_once([this] { congratulation_label->setVisible(true); }),
      pause_for(0.05f),
      at_once([this] { guessed_label->setVisible(true); }),
      pause_for(0.05f),
      at_once([this] { show_score(); }),
      pause_for(0.05f),
      at_once([this] {
        leaderboard_button->setVisible(true);
        play_button->setVisible(true);
      }),
      pause_for(0.6f),
      at_once([this] { saucer->open_cap(); }),
  };
  // The pause before each phrase, counted from the start of the previous one, or from the opening
  // of the cap for the first. A phrase longer than the next pause would be overlapped, since
  // playing an effect does not hold up the sequence.
  const float pauses[] = {3.0f, 5.0f, 7.0f, 5.0f, 5.0f, 5.0f};
  // Effects are numbered in a row from the first one: 4 to 8 in English, 9 to 14 in Russian. The
  // last pause is used in Russian only.
  unsigned phrases = ge_cur_locale == GE_LOCALE_RU ? 6 : 5;
  for (unsigned i = 0; i < phrases; ++i) {
    story.push_back(pause_for(pauses[i]));
    story.push_back(at_once([first, i] { play_effect(first + i); }));
  }
  // The saucer runs the sequence because the moves in it are its own; the other steps reach the
  // scene through the captured pointer.
  saucer->runAction(platform::Sequence::create(story));
}

// Reads the score when the story gets here, not at set-up, and uses the one value for both the
// figure and its word so that they agree.
void FinalScene::show_score() {
  int n = score();
  count_label->setVisible(true);
  words_label->setString(words_text(n));
  words_label->setVisible(true);
  count_label->setString(std::to_string(n));
}

void FinalScene::update_locale() {
  // Without labels there is nothing to translate. add_labels assigns all four before it tests
  // them, so the first one stands for the rest.
  if (!congratulation_label) return;
  congratulation_label->setString(localized_utf8(GE_STR_CONGRATULATION));
  guessed_label->setString(localized_utf8(GE_STR_YOU_GUESSED));
  // The figure needs no translation; its word does, and depends on the number. Visibility is left
  // alone, so a change during the story reveals nothing early.
  words_label->setString(words_text(score()));
}

void FinalScene::play_resize(float) {
  // The flag tells what comes next: true swells, false shrinks. The two must take strict turns,
  // because each scales relative to the present size and two swellings in a row would leave the
  // button at 1.24 times 1.24.
  platform::ActionInterval* next = pulse_flag ? pulse.get() : reverse_pulse.get();
  if (next) play_button->runAction(next->clone());
  pulse_flag = !pulse_flag;
}

void FinalScene::start_blinking(float) {
  schedule([this](float dt) { start_single_blinking(dt); }, "single_blinking", kBlinkingSeconds);
}

void FinalScene::start_single_blinking(float) {
  // k runs from 0 to 7 inclusive, and launchers k to 6 are tried: 0 tries all seven, 5 tries two,
  // 7 tries none. Later launchers therefore get their turn more often than early ones.
  auto k = static_cast<unsigned>(chance_integer(int(kFireworks)));
  for (unsigned j = k; j < kFireworks; ++j) {
    Fireworks* firework = fireworks[j];
    std::string key = std::to_string(j) + "_star_up";
    // Busy means bursting, or waiting for a launch already scheduled. A burst lasts 5 s and this
    // timer comes every 4 s, so a launcher used at one tick is passed over at the next.
    if (firework->has_running_actions() || isScheduled(key)) continue;
    // Moved only while idle; moving a busy launcher would make its burst jump across the sky.
    set_new_coordinates(firework);
    float delay = chance_between(0, 3);
    scheduleOnce([firework](float) { firework->show_fireworks(); }, delay, key);
  }
}

void FinalScene::set_new_coordinates(Fireworks* firework) {
  const platform::Size& screen = getContentSize();
  // The draw covers the width without a margin of 5% at each side. On a screen 1000 wide x falls
  // between 50 and 950, and a draw from 347 to 653 is repeated.
  float band = 0.9f * screen.width;
  float m = 0.05f * screen.width;
  float x = 0;
  // Away from the middle third, but the sixth draw stands wherever it falls.
  for (int draw = 0; draw < 6; ++draw) {
    x = m + float(chance_integer(int(band)));
    if (x < m + 0.33f * band || x > m + 0.67f * band) break;
  }
  // Between 0.6 and 0.8 of the screen's height.
  float y = 0.6f * screen.height + float(chance_integer(int(0.2f * screen.height)));
  firework->setAnchorPoint({0.5f, 0.5f});
  firework->setPosition(x, y);
}

void FinalScene::onBecameRunningScene() {
  GameScene::onBecameRunningScene();
  // The final music is played as an effect, so stopping the background music does not cut it off.
  if (GameSoundManager* sounds = get_sound_manager()) sounds->stopBackgroundMusic();
}

void FinalScene::onStopRunningScene() {
  // The phrases are effects too and would otherwise sound on over the next screen.
  if (GameSoundManager* sounds = get_sound_manager()) sounds->stopPlaying();
  GameScene::onStopRunningScene();
}
