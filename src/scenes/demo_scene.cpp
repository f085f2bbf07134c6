/*
 * Shows a new player how the game works in three pages and then starts the first game. demo_step
 * says which page is up, and on_continue moves from the word page to the hints page, then to a
 * scripted demonstration, then to run_game. All nodes are made once in set_up, and the pages only
 * switch their visibility. The continue button is hidden at each change of page and comes back by
 * a timer or at the script's end, which paces the player.
 */
#include "scenes/demo_scene.h"

#include <algorithm>
#include <new>

#include "app/game_scene_manager.h"
#include "base/locales.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "managers/game_log_manager.h"
#include "managers/game_sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/move_actions.h"
#include "platform/actions/sequence.h"
#include "scenes/no_word_message.h"
#include "scenes/scene_parts.h"
#include "service_screens/dialog_texts.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "text/game_string_manager.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/to_utf8.h"

using platform::Color4B;
using platform::Vec2;

namespace {

constexpr int kFont = 1;
constexpr float kClassesFadeSeconds = 4.0f;
constexpr float kClassesFadeRate = 2.0f;
constexpr float kHandRiseSeconds = 0.5f;
constexpr float kHandMoveSeconds = 0.6f;

// Gives an empty text when there is no string manager or no such string, so callers need no null
// check.
std::u32string text(unsigned id) {
  GameStringManager* strings = get_string_manager();
  const char32_t* wide = strings ? strings->get_localized_string(id, ge_cur_locale) : nullptr;
  return wide ? std::u32string(wide) : std::u32string();
}
}  // namespace

DemoScene* DemoScene::create() { return created_scene(new (std::nothrow) DemoScene(), &DemoScene::set_up); }

bool DemoScene::set_up() {
  if (!GameScene::init({})) return false;
  setName("DemoScene");
  demo_step = 0;
  // The word must be read before add_letters, which fills the strip and the pad from it.
  demo_word = text(GE_STR_DEMO_WORD);
  if (!add_letters() || !add_texts() || !add_continue() || !add_hint_desk()) {
    game_log("DemoScene: a picture or a font is missing");
    return false;
  }
  hand = add_sprite(this, "hand.png", ss_fit, node_area(this, 0.5f, 0.94f, 0.14f, 0.14f), false);
  if (!hand) return false;
  hand->setName("hand");
  // The strip and the pad each need to know the other, so they are linked only once both exist.
  available_letters->set_selected_letters(selected_letters);
  selected_letters->set_available_letters(available_letters);
  scheduleOnce([this](float) { show_continue(true); }, kFirstContinueSeconds, "show_continue");
  return true;
}

bool DemoScene::add_letters() {
  strip_area = node_area(this, 0.5f, 0.21f, 1, 0.07f);
  selected_letters = add_node(this, SelectedLetters::create_sletters(strip_area, {}, {}, [] { return false; }), ss_fit,
                              strip_area, true);
  pad_area = node_area(this, 0.5f, 0.08f, 1, 0.16f);
  available_letters = add_node(this, AvailableLetters::create_aletters(pad_area, {}), ss_fit, pad_area, false);
  GameStringManager* strings = get_string_manager();
  if (!selected_letters || !available_letters || !strings) return false;
  selected_letters->set_new_word(demo_word.c_str(), "");
  // No stored fillers: they are drawn afresh on every visit.
  std::u32string fillers;
  available_letters->set_letters(strings->fillLettersSet(demo_word, U"", fillers));
  // The player only watches: letters are opened by the script, never by a touch.
  available_letters->disable_touches();
  return true;
}

bool DemoScene::add_texts() {
  // Labels of later pages are made now and hidden, so a missing font fails the set-up and not a
  // page change halfway through.
  auto label = [this](unsigned id, const char* name, const node_area& area, unsigned lines, bool visible) {
    // One-line texts that are too long for their area wrap at a smaller scale.
    std::string utf8 = to_utf8(text(id).c_str());
    platform::Label* made = lines == 1 ? add_wrapped_label(this, utf8, kFont, Color4B::WHITE, area)
                                       : add_label(this, utf8, kFont, Color4B::WHITE, area,
                                                   platform::TextAlignment::Center, lines);
    if (made) {
      made->setName(name);
      made->setVisible(visible);
    }
    return made;
  };
  word_label = label(GE_STR_DEMO_GUESS_WORD, "word_label", node_area(this, 0.5f, 0.6f, 0.9f, 0.05f), 1, true);
  classes_label = label(GE_STR_DEMO_WORD_CLASSES, "classes_label", node_area(this, 0.5f, 0.4f, 0.9f, 0.12f), 4, true);
  hints_label = label(GE_STR_DEMO_ASSOCIATIONS, "hints_label", node_area(this, 0.5f, 0.88f, 0.9f, 0.05f), 1, false);
  goal_label = label(GE_STR_DEMO_GOAL, "goal_label", node_area(this, 0.5f, 0.87f, 0.9f, 0.046f), 1, false);
  if (!word_label || !classes_label || !hints_label || !goal_label) return false;
  // The fade-in needs to begin from nothing, or the text would be seen in full before the action's
  // first step.
  classes_label->setOpacity(0);
  classes_label->runAction(
      platform::EaseIn::create(platform::FadeIn::create(kClassesFadeSeconds), kClassesFadeRate));
  return true;
}

bool DemoScene::add_continue() {
  node_area area(this, 0.5f, 0.09f, 0.7f, 0.07f);
  continue_button = add_nine_patch<NinePatchWithHue>(this, "blue_square.png", ss_fit, area, false, 0, 0);
  if (!continue_button) return false;
  continue_button->setName("continue");
  continue_button->hue = 0;
  continue_button->coeff = 0.3f;
  continue_button->updateColorMatrix();
  node_area on_button(continue_button, 0.5f, 0.5f, 1.0f, 0.6f);
  // The label is a child of the button, and its area is measured on the button, so the button must
  // be placed first.
  continue_label = add_wrapped_label(continue_button, to_utf8(text(GE_STR_CONTINUE).c_str()), kFont, Color4B::WHITE,
                                     on_button);
  if (!continue_label) return false;
  continue_label->setName("continue_label");
  continue_label->setVisible(false);
  make_one_state_increasing_button(continue_button, [this] { on_continue(); }, kPressedSound, true);
  return true;
}

bool DemoScene::add_hint_desk() {
  node_area area(this, 0.5f, 0.52f, 0.9f, 0.44f);
  hint_desk = add_node(this, HintDesk::create_hint_desk(area, {}, {}, {}, [] { return false; }, {}), ss_fit, area,
                       false);
  if (!hint_desk) return false;
  // All four associations start out open, as the hints page shows them; show_demonstration closes
  // all but the first again.
  hint_desk->update_with_hints(text(GE_STR_DEMO_ASSOCIATION_1), true, text(GE_STR_DEMO_ASSOCIATION_2), true,
                               text(GE_STR_DEMO_ASSOCIATION_3), true, text(GE_STR_DEMO_ASSOCIATION_4), true);
  hint_desk->set_level_number(1);
  hint_desk->set_rate_mode(false);
  return true;
}

// The label has its own visibility and is made hidden, so showing the button alone would leave it
// blank.
void DemoScene::show_continue(bool shown) {
  continue_button->setVisible(shown);
  continue_label->setVisible(shown);
}

void DemoScene::on_continue() {
  switch (demo_step) {
    case 0:
      show_hints_page();
      demo_step = 1;
      break;
    case 1:
      show_demonstration();
      demo_step = 2;
      break;
    case 2:
      // The button stays on screen during the wait, so a second press must not schedule the start
      // again.
      if (!isScheduled("run_game")) scheduleOnce([this](float) { run_game(); }, kRunGameSeconds, "run_game");
      break;
    default:
      break;
  }
}

void DemoScene::show_hints_page() {
  show_continue(false);
  word_label->setVisible(false);
  classes_label->setVisible(false);
  selected_letters->setVisible(false);
  hints_label->setVisible(true);
  hint_desk->setVisible(true);
  hint_desk->set_rate_mode(false);
  scheduleOnce([this](float) { show_continue(true); }, kSecondContinueSeconds, "show_continue_2");
}

void DemoScene::show_demonstration() {
  hints_label->setVisible(false);
  show_continue(false);
  selected_letters->setVisible(true);
  available_letters->setVisible(true);
  goal_label->setVisible(true);
  hint_desk->setVisible(true);
  hint_desk->set_rate_mode(false);
  hint_desk->set_hint_visible_state(0, true);
  // Row 0 stays open as the starting point. The script opens rows 1 and 2 later, and any row after
  // those stays closed.
  for (unsigned i = 1; i < HintDesk::kRows; ++i) hint_desk->set_hint_visible_state(i, false);

  Vec2 desk = hint_desk->getPosition();
  platform::Size box = hint_desk->getBoundingBox().size;
  hand->setPosition(desk.x + 0.25f * box.width, desk.y + 0.03f * box.height);
  hand->setVisible(true);
  // The hand's first target, lower than where it starts: with a desk 200 high it goes from desk.y
  // + 6 to desk.y - 24.
  Vec2 raised(hand->getPositionX(), desk.y - 0.12f * box.height);

  // All five keys are found before any letter is placed.
  std::vector<AvailableLetters::ALetterDescr*> keys;
  for (unsigned k = 0; k < kSpelledLetters && k < demo_word.size(); ++k) {
    // Keys already chosen are passed along because none is opened until the script runs: for a
    // word with two equal letters the search would otherwise return the same key twice. A letter
    // without a key is logged and left out, and the script goes on with the rest.
    AvailableLetters::ALetterDescr* key = first_free_key(demo_word[k], keys);
    if (key) {
      keys.push_back(key);
    } else {
      game_log("DemoScene: no key for a letter of the word");
    }
  }

  // Times from the start: row 1 opens at 0.8 s, the hand moves at 1.0 s, row 2 opens at 2.3 s, and
  // the letters begin at 2.5 s. The hand's 0.5 s move ends well inside the 1.3 s pause that
  // follows it.
  std::vector<platform::FiniteTimeAction*> script = {
      pause_for(0.8f),
      at_once([this] {
        hint_desk->set_hint_visible_state(1, true);
        play_effect(kAssociationSound);
      }),
      pause_for(0.2f),
      at_once([this, raised] {
        hand->setVisible(true);
        move_hand(raised, kHandRiseSeconds);
      }),
      pause_for(1.3f),
      at_once([this] {
        hint_desk->set_hint_visible_state(2, true);
        play_effect(kAssociationSound);
      }),
      pause_for(0.2f),
  };
  // 2.5 s: the first move; each letter lands 0.6 s after its move, the next
  // move 0.3 s later.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The steps keep this plain pointer until they run, so the pad's letters must not be set anew
    // while the script plays.
    AvailableLetters::ALetterDescr* key = keys[i];
    if (i > 0) script.push_back(pause_for(0.3f));
    // The target is worked out when the step runs, from where the key is then. The pause after it
    // matches kHandMoveSeconds, so the letter opens just as the hand arrives; change the two
    // together.
    script.push_back(at_once([this, key] { move_hand(beside_key(*key), kHandMoveSeconds); }));
    script.push_back(pause_for(0.6f));
    script.push_back(at_once([this, key] {
      available_letters->open_letter(key);
      play_effect(kLetterSound);
    }));
  }
  // Fills the script up to kDemonstrationSeconds. With five keys the steps so far take 2.5 + 5 *
  // 0.6 + 4 * 0.3 = 6.7 s, so a change to any pause above, or to the number of letters, changes
  // this figure too.
  script.push_back(pause_for(kDemonstrationSeconds - 6.7f));
  script.push_back(at_once([this] {
    available_letters->setVisible(false);
    hand->setVisible(false);
    show_continue(true);
  }));
  // The script runs on the desk and not on the hand, because move_hand stops all the hand's
  // actions and would end the script at its first move.
  hint_desk->runAction(platform::Sequence::create(script));
}

// The first real, unused key showing `letter`, upper row first, left to
// right, that is not among `found`: a letter that comes twice takes two keys.
AvailableLetters::ALetterDescr* DemoScene::first_free_key(
    char32_t letter, const std::vector<AvailableLetters::ALetterDescr*>& found) const {
  for (unsigned row = 0; row < AvailableLetters::kRows; ++row) {
    for (unsigned col = 0; col < AvailableLetters::kColumns; ++col) {
      AvailableLetters::ALetterDescr* key = available_letters->get_letter_descriptor(row, col);
      bool taken = std::find(found.begin(), found.end(), key) != found.end();
      // Fake keys are passed over even when they show the right letter, and so are keys already
      // used.
      if (key && !key->fake && !taken && key->letter == std::u32string(1, letter) &&
          AvailableLetters::is_available(*key))
        return key;
    }
  }
  return nullptr;
}

// (kx + 0.7 w, ky - 0.7 h) of the key's picture, taken into the scene's
// coordinates: the keys sit inside the pad.
Vec2 DemoScene::beside_key(const AvailableLetters::ALetterDescr& key) const {
  // Position and bounding box are in the parent's coordinates, so the parent does the conversion,
  // not the button.
  const platform::Node* parent = key.button->getParent();
  platform::Rect box = key.button->getBoundingBox();
  Vec2 centre = convertToNodeSpace(parent->convertToWorldSpace(key.button->getPosition()));
  Vec2 corner = convertToNodeSpace(parent->convertToWorldSpace(box.origin));
  Vec2 far = convertToNodeSpace(parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()}));
  // Subtracting two converted corners gives the key's size at the scene's scale. A key from (100,
  // 50) to (140, 90) placed at (120, 70) gives (148, 42), beside and below the letter, so the hand
  // doesn't cover it.
  return {centre.x + 0.7f * (far.x - corner.x), centre.y - 0.7f * (far.y - corner.y)};
}

void DemoScene::move_hand(const Vec2& target, float seconds) {
  // Drops a move still under way, so that two moves never pull the hand at once.
  hand->stopAllActions();
  hand->runAction(platform::MoveTo::create(seconds, target));
}

void DemoScene::run_game() {
  // Clears the timer's name, which on_continue checks. If the method ends early below, the scene
  // stays at step 2 and a new press can try again.
  unschedule("run_game");
  // The started state is stored before the engine picks a word, so it is set even if the start
  // stops at the no-word message.
  if (DB* store = get_db_manager()) guarded("updateStartedGameState", [&] { store->updateStartedGameState(true); });
  if (LogManager* log = get_log_manager()) log->LogEvent("demo_shown", {{"lang", get_locale_name(ge_cur_locale)}});
  GameEngine* engine = get_game_engine();
  if (!engine) return;
  engine->startGame();
  // The play scene is entered only with a word to guess; without one the message appears over this
  // scene.
  if (!engine->has_word()) {
    show_no_word_message(this);
    return;
  }
  if (GameSceneManager* scenes = get_scene_manager()) scenes->ReplaceScene(GE_PLAY_SCENE);
}

void DemoScene::onBecameRunningScene() {
  GameScene::onBecameRunningScene();
  // Comes after the base class's own work, so the music is silent whatever that work did. The
  // demonstration then plays only its sound effects.
  if (GameSoundManager* sounds = get_sound_manager()) sounds->stopBackgroundMusic();
}
