// The play screen's set-up, layout, life cycle and frame.
#include "play/play_scene.h"

#include <string>

#include "app/game_scene_manager.h"
#include "base/locales.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "managers/device_utils.h"
#include "managers/game_sound_manager.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/touch_listener.h"
#include "platform/runtime/director.h"
#include "services/game_ads_manager.h"
#include "services/game_services_manager.h"
#include "service_screens/achievements_dialog.h"
#include "storage/db.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/design_colours.h"
#include "ui/localized_text.h"
#include "ui/message_box_colours.h"
#include "play/play_effects.h"

using platform::Color4B;
using platform::Vec2;

namespace {

// The two tables are read with the same index: entry i of the second is the planet that follows
// entry i of the first, so planet2.png is next at 0 and current at 1. A planet inserted in one
// table needs its neighbour shifted in the other.
constexpr const char* kCurrentPlanets[PlayScene::kPlanets] = {"green_planet.png", "planet2.png", "planet3.png",
                                                              "planet4.png", "planet5.png"};
constexpr const char* kNextPlanets[PlayScene::kPlanets] = {"planet2.png", "planet3.png", "planet4.png", "planet5.png",
                                                           "earth.png"};
constexpr unsigned kSoundtrack = 0;

// For decorations only: the set-up goes on after this message, while a missing control makes its
// builder return false.
void log_missing(const std::string& what) { game_log("PlayScene: " + what + " missing, shown without it"); }

}  // namespace

PlayScene* PlayScene::create() { return created_scene(new (std::nothrow) PlayScene, &PlayScene::init_scene); }

PlayScene::~PlayScene() {
  // A video still playing when the screen goes must not call back into it.
  if (video_playing) {
    if (GameAdsManager* ads = get_ads_manager()) ads->set_on_video_finished_handler({});
  }
}

// Works in a fixed order: the areas, then the nodes that read them, then the links between nodes,
// and last the first layout and the timers. The first builder to fail ends the set-up with false.
bool PlayScene::init_scene() {
  if (!GameScene::init({})) return false;
  setName("PlayScene");
  next_star = 0;
  idle_time = 0;
  // Anchored by its top left corner at the top of the scene, so the head takes the upper 15.8% of
  // the height.
  head_area = node_area(this, 0, 1, 1, 0.158f, 0, 1);
  hint_desk_area = node_area(this, 0.5f, 0.44f, 0.9f, 0.44f);
  play_button_area = node_area(this, 0.51f, 0.47f, 0.3f, 0.18f);
  // Gives 0.4 × 0.62 = 0.248, which puts the alien button's centre at 0.718 of the height, above
  // the play button at 0.47. Its area is 0.82 times the play button's in both directions.
  float alien_dy = 0.4f * (1 - 0.47f + 0.09f);
  alien_button_area = node_area(this, 0.51f, 0.47f + alien_dy, 0.3f * 0.82f, 0.18f * 0.82f);
  pad_area = node_area(this, 0.5f, 0.085f, 1, 0.17f);
  strip_area = node_area(this, 0.5f, 0.23f + 0.4f * 0.08f, 1, 0.08f);
  rate_descr_area = node_area(this, 0.5f, 0.9f, 0.98f, 0.17f);
  message_desk_area = node_area(this, 0.5f, 0.7f, 1, 0.2f);
  ufo_area = node_area(this, 0.27f, 0.092f, 0.15f, 0.08f);
  star_area = node_area(this, 0.5f, 0.5f, 0.03f, 0.03f);
  if (!make_stars() || !make_head() || !make_hint_desk() || !make_planets() || !make_pad_and_strip() ||
      !make_buttons() || !make_overlay_and_square() || !make_dialogs() || !make_keyboard())
    return false;
  // The pad and the strip need each other, so they can be linked only once both have been made.
  available_letters->set_selected_letters(selected_letters);
  selected_letters->set_available_letters(available_letters);
  // Reads the fitted sizes of the head and the message desk, so it can't move ahead of the
  // builders.
  update_for_ad();
  update_cur_game_progress();
  show_planets();
  scheduleUpdate();
  if (GameEngine* engine = get_game_engine()) engine->set_game_played();
  schedule([this](float dt) { check_screen(dt); }, "screen_check", kScreenCheckSeconds);
  return true;
}

// Even indices use the first picture and odd ones the second. A missing star leaves a null entry
// and is no failure, so code that walks the array has to test each entry.
bool PlayScene::make_stars() {
  for (unsigned i = 0; i < kStars; ++i) {
    const char* frame = i % 2 == 0 ? "star1.png" : "star2.png";
    stars[i] = add_sprite(this, frame, ss_fill, star_area, false);
    if (!stars[i]) {
      log_missing(std::string("star frame ") + frame);
      continue;
    }
    stars[i]->setName("star_" + std::to_string(i));
  }
  // The scale is taken from the first star alone, as all share one area; without that star the
  // member keeps its earlier value.
  if (stars[0]) star_scale = stars[0]->getScale();
  return true;
}

bool PlayScene::make_head() {
  // Makes one callback for each bonus icon. Only the icon's pointer is captured, which works
  // because the names are string literals that live as long as the program.
  auto info = [this](const char* icon, ge_localized_strings text) {
    return [this, icon, text] { show_bonus_info(icon, text); };
  };
  // The last argument tells the rating mode by the visible send button. That button is made later,
  // in make_buttons, so the test must not be called before the set-up has got that far.
  play_head = PlayHead::create_head(
      head_area, [this] { show_add_time_dialog(); }, [this] { show_cryptocoins_info(); },
      [this] { show_crystals_info(); }, info("gift_autoerase.png", GE_STR_AUTO_ERASE_MODE_NOTE),
      info("gift_blitz.png", GE_STR_BLITZ_MODE_NOTE), info("gift_nonstop.png", GE_STR_NON_STOP_MODE_NOTE),
      info("gift_super_blitz.png", GE_STR_SUPER_BLITZ_MODE_NOTE), [this] { return !send_button->isVisible(); });
  return add_node(this, play_head, ss_fit, head_area, true) != nullptr;
}

bool PlayScene::make_hint_desk() {
  hint_desk = HintDesk::create_hint_desk(
      hint_desk_area, [this] { open_letter_tapped(); }, [this] { remove_letters_tapped(); },
      [this] { skip_word_tapped(); }, [this] { return is_helps_time(); },
      [this] { show_video_offer(GE_STR_WATCH_VIDEO, false); });
  if (!add_node(this, hint_desk, ss_fit, hint_desk_area, true)) return false;
  // Read after add_node has fitted the desk, so this is the scale to return to after an animation,
  // not the unfitted one.
  hint_desk_scale = hint_desk->getScale();
  hint_desk->set_rate_mode(false);
  return true;
}

// All the planets of a side are stacked in the same place and added hidden; show_planets picks
// what is seen. A missing picture leaves a null entry, but a missing saucer fails the set-up.
bool PlayScene::make_planets() {
  node_area current_area(this, 0.12f, 0.098f, 0.19f, 0.11f);
  node_area next_area(this, 0.88f, 0.098f, 0.19f, 0.11f);
  for (unsigned i = 0; i < kPlanets; ++i) {
    current_planets[i] = add_sprite(this, kCurrentPlanets[i], ss_fit, current_area, false);
    next_planets[i] = add_sprite(this, kNextPlanets[i], ss_fit, next_area, false);
    if (current_planets[i]) current_planets[i]->setName("current_planet_" + std::to_string(i));
    else log_missing(std::string("planet ") + kCurrentPlanets[i]);
    if (next_planets[i]) next_planets[i]->setName("next_planet_" + std::to_string(i));
    else log_missing(std::string("planet ") + kNextPlanets[i]);
  }
  // The holder is placed between the planets; the saucer bobs inside it.
  saucer = platform::Node::create();
  saucer->setName("saucer");
  // The size has to be set before the inside area is worked out from the holder, since a new node
  // has no size of its own.
  saucer->setContentSize(ufo_area.size);
  add_node(this, saucer, ss_fit, ufo_area, true);
  node_area inside(saucer, 0.5f, 0.5f, 1, 1);
  ufo = add_node(saucer, Ufo::create_ufo(inside), ss_fit, inside, true);
  if (!ufo) return false;
  // Up a tenth of the area's height in 3 s and down again in 3 s. The two relative moves cancel,
  // so the saucer doesn't drift however long it repeats.
  float rise = 0.1f * ufo_area.size.height;
  ufo->runAction(platform::RepeatForever::create(
      platform::Sequence::create(platform::MoveBy::create(3, {0, rise}), platform::MoveBy::create(3, {0, -rise}))));
  return true;
}

bool PlayScene::make_pad_and_strip() {
  // Any report from the pad counts as the player being active, but it may start the blitz mode
  // only while a word is in play.
  available_letters = AvailableLetters::create_aletters(pad_area, [this] {
    player_acted();
    if (is_word_in_play()) start_blitz_mode();
  });
  if (!add_node(this, available_letters, ss_fit, pad_area, true)) return false;
  // The fitted position is kept as the pad's resting place, so it has to be read after add_node.
  pad_home = available_letters->getPosition();
  selected_letters = SelectedLetters::create_sletters(
      strip_area, [this] { on_letter_chosen(); }, [this] { on_word_complete(); }, [this] { return is_helps_time(); });
  return add_node(this, selected_letters, ss_fit, strip_area, true) != nullptr;
}

// The sign is a child placed in fractions of the button, so it follows the button's scale when
// pressed. Null comes back if either picture is missing; an empty enabled test is passed on for
// buttons without a condition.
SpriteWithHue* PlayScene::make_round_button(const node_area& area, const char* name, const char* sign,
                                            const fraction_box& sign_box, std::function<void()> action,
                                            std::function<bool()> enabled) {
  SpriteWithHue* button = add_hue_sprite(this, "btn_bkg2.png", area, true);
  if (!button) return nullptr;
  button->setName(name);
  set_design_tint(button, current_design());
  node_area sign_area(button, sign_box.x, sign_box.y, sign_box.w, sign_box.h);
  platform::Sprite* mark = add_sprite(button, sign, ss_fit, sign_area, true);
  if (!mark) return nullptr;
  mark->setName(std::string(name) + "_sign");
  make_one_state_increasing_button(button, std::move(action), 1, false, std::move(enabled));
  return button;
}

bool PlayScene::make_buttons() {
  play_button = add_sprite(this, "play_btn.png", ss_fit, play_button_area, false);
  if (!play_button) return false;
  play_button->setName("play_button");
  // The sign is optional: without it the play button still works, while a missing button picture
  // ends the set-up.
  auto* sign = add_sprite(play_button, "continue_sign.png", ss_fit, node_area(play_button, 0.53f, 0.47f, 0.5f, 0.5f), true);
  if (sign) sign->setName("play_button_sign");
  make_one_state_increasing_button(play_button, [this] { continue_play(); }, 1, false,
                                   [this] { return !has_openned_dialogs(); });
  // Scaling by 1.24 and then by 1 ÷ 1.24 multiplies to 1, so each 2.2 s cycle ends at the scale it
  // began with and the button doesn't grow over time.
  float breath = 1.24f;
  play_button->runAction(platform::RepeatForever::create(platform::Sequence::create(
      platform::ScaleBy::create(1.1f, breath), platform::ScaleBy::create(1.1f, 1 / breath))));

  alien_button = make_round_button(alien_button_area, "alien_button", "hint_alien.png",
                                   fraction_box{0.493f, 0.515f, 0.73f, 1}, [this] { open_rating(); },
                                   [this] { return !has_openned_dialogs(); });
  send_button = make_round_button(node_area(this, 0.8f, 0.08f, 0.23f, 0.09f), "send_button", "btn_send_hint_sign.png",
                                  fraction_box{0.52f, 0.45f, 0.6f, 0.48f}, [this] { send_rating(); }, {});
  close_button = make_round_button(node_area(this, 0.2f, 0.08f, 0.23f, 0.09f), "close_button", "krest_bold.png",
                                   fraction_box{0.5f, 0.5f, 0.5f, 0.42f}, [this] { close_rating(); }, {});
  if (!alien_button || !send_button || !close_button) return false;
  alien_button->setVisible(false);
  send_button->setVisible(false);
  close_button->setVisible(false);
  // The alien button is left out, so its sign keeps the colours of its picture.
  for (SpriteWithHue* button : {send_button, close_button}) {
    for (platform::Node* child : button->getChildren()) child->setColor(hint_sign_colour(current_design()));
  }
  return true;
}

bool PlayScene::make_overlay_and_square() {
  overlay = platform::DrawNode::create();
  if (!overlay) return false;
  overlay->setName("overlay");
  // Anchored at the lower left corner with full width and height, this is the whole scene; only
  // its size is used for the drawing below.
  platform::Rect screen = node_area(this, 0, 0, 1, 1, 0, 0).covered_rect();
  overlay->setContentSize(screen.size);
  overlay->drawSolidRect({0, 0}, {screen.size.width, screen.size.height},
                         platform::Color4F(Color4B(0, 0, 0, 149)));
  overlay->setVisible(false);
  addChild(overlay, kOverlayZ);
  // Swallows every touch while shown; hidden, it lets them pass.
  auto* swallow = platform::TouchListener::create();
  swallow->setSwallowTouches(true);
  swallow->onTouchBegan = [this](platform::Touch*) { return overlay->isVisible(); };
  // The listener takes the overlay's place in the drawing order, so nodes drawn above the overlay
  // are offered a touch before it and those below it after.
  platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, overlay);

  // Works on a copy, so strip_area keeps its size. The strip's height of 0.08 of the scene becomes
  // 0.12 here, and the label's area below 0.4 of that, 0.048.
  node_area square_area = strip_area;
  square_area.size.width *= 0.92f;
  square_area.size.height *= 1.5f;
  letter_square = GameMessageBox::create(square_area, false, platform::Color4F(Color4B(91, 160, 213, 255)));
  if (!letter_square) return false;
  letter_square->setName("letter_square");
  add_node(this, letter_square, ss_fit, square_area, false);
  letter_square->setLocalZOrder(kDialogZ);
  node_area label_area = square_area;
  label_area.size.height *= 0.4f;
  // The label is a child of the scene and not of the square, so the two have to be shown and
  // hidden separately.
  letter_square_label = add_label(this, localized_utf8(GE_STR_SELECT_LETTER), 1, Color4B::WHITE, label_area,
                                  platform::TextAlignment::Center, 2);
  if (!letter_square_label) return false;
  letter_square_label->setName("letter_square_label");
  letter_square_label->setVisible(false);
  letter_square_label->setLocalZOrder(kDialogZ);
  return true;
}

// The dialog is not touched until add_node has taken it. A null result is passed back, so
// make_dialogs can test all its panels together at the end.
template <class Dialog>
Dialog* PlayScene::add_dialog_node(Dialog* dialog, const node_area& area) {
  if (!add_node(this, dialog, ss_fit, area, false)) return nullptr;
  dialog->setLocalZOrder(kDialogZ);
  return dialog;
}

// The callbacks close their own dialog first and act afterwards, so a follow-up dialog or effect
// doesn't start under the one just answered.
bool PlayScene::make_dialogs() {
  node_area hint_area(this, 0.5f, 0.6f, 0.9f, 0.6f);
  open_letter_dialog = add_dialog_node(
      OpenLetterDialog::create_dialog(
          hint_area,
          [this] {
            // Accepting the hint doesn't open a letter yet: it brings up the square asking for
            // one, and only if help is still allowed at this moment.
            close_open_one_letter_dialog();
            if (is_helps_time()) show_show_letter_square();
          },
          [this] { close_open_one_letter_dialog(); }),
      hint_area);
  skip_word_dialog = add_dialog_node(SkipWordDialog::create_dialog(
                                         hint_area,
                                         [this] {
                                           close_skip_word_dialog();
                                           GameEngine* engine = get_game_engine();
                                           // Asked again although the dialog was already open:
                                           // update steps the engine every frame without looking
                                           // at dialogs, so the word or its state may have changed
                                           // before the player answered.
                                           if (!is_helps_time() || !engine->is_avalable_skip_word()) return;
                                           play_effect(kHintUsedSound);
                                           // The scene's own reaction comes back through the
                                           // word-skipped handler set in onBecameRunningScene, so
                                           // nothing on the screen is changed here.
                                           engine->skip_word();
                                         },
                                         [this] { close_skip_word_dialog(); }),
                                     hint_area);
  remove_unused_dialog = add_dialog_node(
      RemoveUnusedDialog::create_dialog(
          hint_area,
          [this] {
            close_remove_unused_dialog();
            GameEngine* engine = get_game_engine();
            // The same second check as for skipping a word: if the help is no longer available,
            // the dialog just closes, without the sound.
            if (!is_helps_time() || !engine->is_available_close_unused_letters()) return;
            play_effect(kHintUsedSound);
            engine->close_unused_letters();
          },
          [this] { close_remove_unused_dialog(); }),
      hint_area);
  node_area crystals_area(this, 0.5f, 0.6f, 0.8f, 0.5f);
  add_crystalls_dialog = add_dialog_node(
      AddCrystallsDialog::create_dialog(crystals_area, [this] { close_add_crystalls_dialog(); }), crystals_area);
  node_area time_area(this, 0.5f, 0.5f, 0.87f, 0.65f);
  add_time_dialog = add_dialog_node(
      AddTimeDialog::create_dialog(
          time_area, [this] { add_time_closed(); }, [this](int crystals, int seconds) { add_time(crystals, seconds); }),
      time_area);
  node_area descr_area(this, 0.5f, 0.6f, 0.8f, 0.28f);
  add_time_descr_dialog = add_dialog_node(AddTimeDescriptionDialog::create_dialog(descr_area,
                                                                                  [this] {
                                                                                    close_add_time_descr_dialog();
                                                                                    show_add_time_dialog();
                                                                                  }),
                                          descr_area);
  message_desk = add_dialog_node(TextMessageDesk::create_dialog(message_desk_area), message_desk_area);
  rate_descr_dialog = add_dialog_node(RateHintDescrDialog::create_dialog(rate_descr_area), rate_descr_area);
  if (!open_letter_dialog || !skip_word_dialog || !remove_unused_dialog || !add_crystalls_dialog || !add_time_dialog ||
      !add_time_descr_dialog || !message_desk || !rate_descr_dialog) {
    game_log("PlayScene: a dialog could not be made");
    return false;
  }
  return true;
}

// Places what depends on the fitted head, whose top edge is head_area.position.y. With the top at
// 1000 and a head 158 high, the hint desk goes to 1000 − 2.68 × 158, about 577. The homes are
// stored as well as applied, so later moves can return to them.
void PlayScene::update_for_ad() {
  float head_y = head_area.position.y;
  float head_h = play_head->getBoundingBox().size.height;
  hint_desk_home = Vec2(hint_desk_area.position.x, head_y - 2.68f * head_h);
  hint_desk->setPosition(hint_desk_home);
  // The flights land on the panel's crystal counter.
  platform::Rect head_box = play_head->getBoundingBox();
  // The head's box is in this scene's coordinates because the head is its child, so the scene does
  // the conversion to world space.
  hint_desk->set_crystall_target_origin(
      convertToWorldSpace(Vec2(head_box.getMinX() + 0.558f * head_box.size.width,
                               head_box.getMinY() + 0.8f * head_box.size.height)));
  float desk_h = message_desk->getBoundingBox().size.height;
  // Over the top panel, whole on the screen.
  message_desk_home = Vec2(message_desk_area.position.x, head_y - 0.5f * desk_h);
  message_desk->setPosition(message_desk_home);
}

// Connects the scene to the engine and services before choosing what to show, so events raised
// while the first view is built already find their handlers. The engine has to exist by now; the
// other managers may be absent.
void PlayScene::onBecameRunningScene() {
  GameScene::onBecameRunningScene();
  if (GameSoundManager* sounds = get_sound_manager()) {
    sounds->stopBackgroundMusic();
    sounds->playBackgroundMusic(kSoundtrack);
  }
  GameEngine* engine = get_game_engine();
  engine->set_on_letter_openned_handler([this](unsigned position) { on_letter_openned(position); });
  engine->set_on_word_skipped_handler([this] { on_skip_word(); });
  engine->set_on_unused_closed_handler([this] { on_remove_letters(); });
  engine->set_on_present_crystalls_handler([this] {
    show_add_crystalls_dialog();
    // The call above may leave the dialog hidden, and then no timed closing is planned. The
    // closing runs once, after kPresentSeconds.
    if (add_crystalls_dialog->isVisible())
      scheduleOnce([this](float dt) { delayed_close_add_crystals_dialog(dt); }, kPresentSeconds,
                   "delayed_close_add_crystals");
  });
  if (GameServicesManager* services = get_services_manager()) {
    services->set_onunlock_achievement_listener([this](std::size_t achievement) {
      // An open dialog is closed first so that the achievement doesn't share the screen with it.
      if (get_dialog()) close_all_dialogs();
      show_achievement(this, achievement, [this] { close_all_dialogs(); });
    });
  }
  // The order matters: the pause is asked about only when there is a word, and the blitz mode
  // starts only for a word in play.
  if (!engine->has_word()) {
    show_no_word();
  } else if (engine->is_pause_between_words()) {
    show_pause_scene();
  } else {
    show_cur_word_scene();
    start_blitz_mode();
  }
  reset_freeze_state();
  sign_in_if_wished();
  check_achievements_on_entry();
  keepScreenON();
  set_play_readout(this);
}

// Undoes what onBecameRunningScene set up. The handlers capture this scene, so they are replaced
// by empty ones before it can go away.
void PlayScene::onStopRunningScene() {
  GameScene::onStopRunningScene();
  if (GameEngine* engine = get_game_engine()) {
    engine->set_on_letter_openned_handler({});
    engine->set_on_word_skipped_handler({});
    engine->set_on_unused_closed_handler({});
    engine->set_on_present_crystalls_handler({});
    // Comes after the handlers are cleared, so nothing the engine does in this call can reach the
    // leaving scene.
    engine->on_enter_background();
  }
  GameServicesManager* services = get_services_manager();
  if (services) services->set_onunlock_achievement_listener({});
  if (GameSoundManager* sounds = get_sound_manager()) sounds->stopBackgroundMusic();
  if (services && get_game_engine()) services->submit_score(get_game_engine()->get_score());
  keepScreenOFF();
  // Clears the readout only if it is still this scene's; another scene may have registered itself
  // already, and its entry must stay.
  if (get_play_readout() == this) set_play_readout(nullptr);
}

// The engine is stepped first, so the progress, the waiting word and the end of the game are all
// judged on this frame's state.
void PlayScene::update(float dt) {
  GameEngine* engine = get_game_engine();
  engine->step(dt);
  idle_time += dt;
  update_cur_game_progress();
  // A new word waits while a blocking dialog is open and starts in the first frame without one.
  // The flag is cleared before the call, so a request made inside start_new_word would not be
  // lost.
  if (next_word_waiting && !has_blocking_dialog()) {
    next_word_waiting = false;
    start_new_word();
  }
  if (engine->isGameFinished()) count_down_to_final_scene(dt);
  update_freeze_state(dt);
}

// A negative seconds_since_end means that the end has not been noticed yet. The first call sets it
// to 0, closes the dialogs and leaves; adding dt starts with the next frame.
void PlayScene::count_down_to_final_scene(float dt) {
  if (final_scene_asked) return;
  if (seconds_since_end < 0) {
    // The frame the end is reported: nothing paid stays open over it.
    seconds_since_end = 0;
    close_all_dialogs();
    return;
  }
  seconds_since_end += dt;
  // The small allowance absorbs the rounding of many added frame times: a sum short of the delay
  // by less than a thousandth of a second counts as reached, instead of costing another frame.
  if (seconds_since_end < kFinalSceneDelay - 1e-3f) return;
  // Set before the request, so the scene is asked for once even if further frames run before the
  // change. Without a scene manager nothing is asked for later either.
  final_scene_asked = true;
  if (GameSceneManager* scenes = get_scene_manager()) scenes->ReplaceScene(GE_FINAL_SCENE);
}

// Refreshes the counter and plays the sound but grants nothing, so the reward has to be booked
// before this is called.
void PlayScene::update_after_reward() {
  show_crystals();
  play_effect(kRewardSound);
}
