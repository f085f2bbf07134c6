/*
 * Shows the bonuses as a grid of cells and sells them or switches them on and off. A tap goes
 * through tap to one of four handlers, which read the stored bits, refuse when the coins fall
 * short and ask before a purchase. Changes are written to the store, and show_state draws the cell
 * again from what is stored there, so the scene keeps no copy of the state. Pictures, texts and
 * exclusions come from gift_cells. A change of design also sets rebuild_when_closed, and closing
 * the notice then puts a fresh scene in place of this one.
 */
#include "scenes/gift_scene.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "managers/game_log_manager.h"
#include "managers/game_sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/sequence.h"
#include "scenes/gift_cells.h"
#include "scenes/notice_listener.h"
#include "scenes/scene_texts.h"
#include "scenes/scene_top_panel.h"
#include "services/achievements.h"
#include "services/game_services_manager.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/game_message_box.h"
#include "ui/label_fit.h"
#include "ui/localized_text.h"

using platform::Color4B;
using platform::Node;

namespace {

constexpr unsigned kPressedSound = 1;
constexpr Color4B kPanelColour(91, 160, 213, 255);
constexpr Color4B kPriceColour(253, 150, 66, 255);
constexpr Color4B kPriceTooHighColour(83, 128, 128, 255);
constexpr std::uint8_t kLockOpacity = 150;
// The time between two fades, about 0.19 s. Each fade lasts twice as long, so neighbours overlap.
constexpr float kFadeStep = 2.8f / 15;
constexpr float kErrorAspect = 0.7f;
constexpr float kSimpleAspect = 0.8f;
constexpr float kPriceRoom = 0.62f;   // of the tag's width: its body, without the hole
constexpr float kCounterGap = 0.1f;   // of the coin's width

// A value that cannot be read is left as it is, not rewritten from a guess.
void change_gift_bits(gs_presents_kind kind, int set, int clear) {
  DB* store = get_db_manager();
  if (!store) return;
  // The optional keeps a failed read apart from a stored 0; with a plain 0 a failure would wipe
  // out the other bit.
  std::optional<int> value = guarded_or("getGiftValue", std::optional<int>(),
                                        [&] { return std::optional<int>(store->getGiftValue(kind)); });
  // Bit 1 is bought, bit 2 is on: setting 2 turns 1 into 3, clearing 2 turns 3 back into 1. A bit
  // both set and cleared ends up cleared.
  if (value) guarded("updateGiftValue", [&] { store->updateGiftValue(kind, (*value | set) & ~clear); });
}

void store_layout(lt_kind layout) {
  if (DB* store = get_db_manager()) guarded("updateLayoutIdx", [&] { store->updateLayoutIdx(layout); });
}

// Zero without an engine, which makes every unbought bonus with a price too dear.
unsigned coins() {
  GameEngine* engine = get_game_engine();
  return engine ? engine->get_geton_amnt() : 0;
}

// The lines of an on/off bonus's dialog, by the length of its text.
unsigned lines_for(const std::u32string& text) {
  std::size_t n = text.size();
  // Each limit passed adds a line: 50 characters take 5 lines, 51 take 6, 81 take 7 and 121 take
  // 8.
  return 5 + (n > 50) + (n > 80) + (n > 120);
}

}  // namespace

GiftScene* GiftScene::create() { return created_scene(new (std::nothrow) GiftScene(), &GiftScene::set_up); }

GiftScene::GiftScene() : GameScene(kFrameRate) {}

bool GiftScene::set_up() {
  if (!GameScene::init({})) return false;
  scene_top_panel top;
  if (!add_scene_top_panel(this, {"rocket.png", 0.48f, 0.48f}, top)) return false;
  if (!add_scene_header(this, top, localized_utf8(GE_STR_BONUSES), 0.04f)) return false;

  node_area panel_area(this, 0.5f, 0.45f, 0.75f, 0.65f);
  auto* panel = add_node(this, GameMessageBox::create(panel_area, false, platform::Color4F(kPanelColour)), ss_fit,
                         panel_area, true);
  if (!panel) return false;
  panel->setName("panel");
  if (!add_grid(panel) || !add_counter(panel)) return false;
  // Needs the locks with their price tags and the counter, so it comes after both have been added.
  update_cur_prices();
  return true;
}

bool GiftScene::add_grid(Node* panel) {
  const platform::Size& size = panel->getContentSize();
  float w = size.width, h = size.height;
  // The cell's side is limited by four columns and six rows although only three by five are
  // filled, so at least one cell's width and height remain for margins.
  float m = std::min(w / 4, h / 6);
  for (unsigned i = 0; i < kPresentsKindCount; ++i) {
    // The spare width is halved; of the spare height 70% goes above the grid. In a panel of 800 by
    // 1200 the side is 200, the first centre is at 200, 960 and the bottom row's centre at 160,
    // which leaves 60 below.
    float x = (w - 3 * m) * 0.5f + float(i % 3) * m + 0.5f * m;
    float y = h - 0.7f * (h - 5 * m) - float(i / 3) * m - 0.5f * m;
    node_area area(panel, x / w, y / h, 0.95f * m / w, 0.95f * m / h);
    if (!add_cell(panel, gs_presents_kind(i), area)) return false;
  }
  return true;
}

// Builds a cell and, as its neighbour in the panel, the lock with the price tag that covers it.
// Because the lock is no child of the cell, dimming the cell or fading in its children leaves the
// lock alone.
bool GiftScene::add_cell(Node* panel, gs_presents_kind kind, const node_area& area) {
  std::string index = std::to_string(unsigned(kind));
  platform::Sprite* cell = add_sprite(panel, "gift_bkg.png", ss_fit, area, true);
  if (!cell) return false;
  cell->setName("cell_" + index);
  // Lets the dimming of a switched-off cell reach its picture.
  cell->setCascadeOpacityEnabled(true);
  cells[kind] = cell;

  node_area lock_area = area;
  lock_area.position.x -= 0.011f * area.size.width;
  lock_area.position.y += 0.011f * area.size.height;
  platform::Sprite* lock = add_sprite(panel, "gift_unavailable.png", ss_fit, lock_area, true);
  if (!lock) return false;
  lock->setName("lock_" + index);
  lock->setOpacity(kLockOpacity);
  locks[kind] = lock;
  platform::Sprite* tag = add_sprite(lock, "gift_shildik.png", ss_fit, node_area(lock, 0.74f, 0.62f, 0.6f, 0.4f), true);
  if (!tag) return false;
  tag->setName("tag");
  auto* price = add_label(tag, std::to_string(kPrices[kind]), 1, kPriceColour, node_area(tag, 0.6f, 0.6f, 2.0f, 0.8f),
                          platform::TextAlignment::Center, 1);
  if (!price) return false;
  price->setName("price");
  // Three figures at the area's height would run over the tag's hole and
  // right end: they shrink to the tag's body.
  set_label_line(price, price->getString(), price->getScale(), kPriceRoom * tag->getContentSize().width);

  const gift_cell_content& c = gift_content(kind);
  node_area content_area(cell, c.x, c.y, c.w, c.h);
  Node* content = nullptr;
  if (is_layout_cell(kind)) {
    SpriteWithHue* palette = add_hue_sprite(cell, c.frame, content_area, true);
    // The design cells 1 to 4 carry the tints 0 to 3.
    set_design_tint(palette, unsigned(kind) - 1);
    content = palette;
  } else {
    content = add_sprite(cell, c.frame, ss_fit, content_area, true);
  }
  if (!content) return false;
  content->setName("content");
  if (kind == pk_crystalls) {
    auto* amount = add_label(cell, std::to_string(kCrystallsPerExchange), 1, Color4B::WHITE,
                             node_area(cell, 0.68f, 0.24f, 0.8f, 0.27f), platform::TextAlignment::Center, 1);
    if (!amount) return false;
    amount->setName("amount");
  }
  // Reads cells and locks for this kind, so both must be entered by now.
  show_state(kind);
  make_one_state_increasing_button(cell, [this, kind] { tap(kind); }, kPressedSound, false);
  return true;
}

bool GiftScene::add_counter(Node* panel) {
  counter = add_label(panel, std::to_string(coins()), 0, Color4B::WHITE, node_area(panel, 0.9f, 0.94f, 0.5f, 0.09f, 1, 0.5f),
                      platform::TextAlignment::Right, 1);
  if (!counter) return false;
  counter->setName("counter");
  // The scale for a short number; update_cur_prices shrinks from this one, so repeated calls do
  // not multiply.
  counter_base_scale = counter->getScale();
  SpriteWithHue* coin = add_hue_sprite(panel, "ccoin.png", node_area(panel, 0.935f, 0.94f, 0.5f, 0.06f), true);
  if (!coin) return false;
  coin->setName("counter_coin");
  // The coin is as wide as the panel is tall times its share, so on some
  // screens it reaches over the counter's end: the figures end just before it.
  platform::Rect coin_box = coin->getBoundingBox();
  // The label is anchored at its right end, so its x is where the figures stop. It moves left if
  // the coin needs it, never right.
  counter->setPositionX(std::min(counter->getPositionX(), coin_box.getMinX() - kCounterGap * coin_box.size.width));
  return true;
}

// Not bought shows the lock over a cell at full opacity; bought but off (1) shows the cell dimmed;
// bought and on (3) shows it plain.
void GiftScene::show_state(gs_presents_kind kind) {
  int value = stored_gift_value(kind);
  locks[kind]->setVisible(!is_gift_bought(value));
  cells[kind]->setOpacity((value & 3) == 1 ? kSwitchedOffOpacity : 255);
}

void GiftScene::onBecameRunningScene() {
  GameScene::onBecameRunningScene();
  // The listener is in place before the achievement check, so that a notice raised by the check
  // can reach it.
  install_notice_listener(this);
  unlock_if_all_scenes_visited();
  start_fade_in();
}

void GiftScene::onStopRunningScene() {
  remove_notice_listener();
  GameScene::onStopRunningScene();
}

// Makes the contents of all cells transparent at once and then fades them in one after another.
// The steps only start the fades and do not wait for them, which is what lets them overlap. The
// cells' own backgrounds stay visible throughout.
void GiftScene::start_fade_in() {
  std::vector<platform::FiniteTimeAction*> steps;
  for (platform::Sprite* cell : cells) {
    for (Node* child : cell->getChildren()) {
      child->setOpacity(0);
      steps.push_back(platform::CallFunc::create([child] { child->runAction(platform::FadeIn::create(2 * kFadeStep)); }));
      steps.push_back(platform::DelayTime::create(kFadeStep));
    }
  }
  runAction(platform::Sequence::create(steps));
}

void GiftScene::close_all_dialogs() {
  GameScene::close_all_dialogs();
  if (!rebuild_when_closed) return;
  // Cleared before the switch, so closing dialogs again on the way out does not ask for a second
  // rebuild.
  rebuild_when_closed = false;
  // In place: going back and forward again would build the menu below for one frame.
  if (GameSceneManager* scenes = get_scene_manager()) scenes->ReplaceScene(getID());
}

void GiftScene::tap(gs_presents_kind kind) {
  // One dialog at a time: a tap on a cell behind an open dialog is ignored.
  if (has_openned_dialogs()) return;
  if (kind == pk_crystalls) {
    exchange_crystalls();
  } else if (kind == pk_kosmoguard) {
    exchange_kosmoguard();
  } else if (is_layout_cell(kind)) {
    layout_cell cell = layout_of(kind);
    handle_layout_gift(kind, cell.others[0], cell.others[1], cell.others[2], cell.question, cell.on_text, cell.layout);
  } else {
    // For a bonus already bought the handler flips the on bit before it returns, so
    // apply_exclusions sees the new state. For one not yet bought it has only opened the question
    // by then.
    bool was_bought = is_gift_bought(stored_gift_value(kind));
    simple_cell cell = simple_of(kind);
    handle_simple_gift(kind, cell.question, cell.on_text, cell.off_text);
    apply_exclusions(kind, was_bought);
  }
}

void GiftScene::apply_exclusions(gs_presents_kind kind, bool was_bought) {
  // Goes on only when a bought bonus has just been switched on; switching one off changes no other
  // bonus.
  if (!was_bought || !is_gift_on(stored_gift_value(kind))) return;
  for (gs_presents_kind other : excluded_by(kind)) {
    if (is_gift_bought(stored_gift_value(other))) close_gift(other);
  }
}

// An exchange that can be repeated: the bought bit is set for the moment of the exchange and
// cleared again at its end, so the cell is locked and for sale once more.
void GiftScene::exchange_crystalls() {
  unsigned price = kPrices[pk_crystalls];
  if (too_poor_for(pk_crystalls, false, 5) || is_gift_bought(stored_gift_value(pk_crystalls))) return;
  ask(with_numbers(localized_wide(GE_STR_BUY_CRYSTALS), {int(price), kCrystallsPerExchange}), kErrorAspect, 5,
      [this, price] {
        GameEngine* engine = get_game_engine();
        if (!engine) return;
        // Paid before activate_gift, which writes the coins left into the counter.
        engine->decrease_geton_amnt(price);
        activate_gift(pk_crystalls);
        update_cur_prices();
        engine->add_crystalls(kCrystallsPerExchange);
        // While the bought bit stays set, taps on this cell do nothing, so this step is what
        // allows the next exchange.
        de_activate_gift(pk_crystalls);
        // Closes the question before the notice opens; the other way round the notice would be
        // closed with it.
        close_all_dialogs();
        show_info(with_numbers(localized_wide(GE_STR_CRYSTALS_CREDITED), {kCrystallsPerExchange}), kErrorAspect, 5);
      });
}

// Bought once and never switched off. A later tap costs nothing, reports the achievement again and
// shows the text for owners.
void GiftScene::exchange_kosmoguard() {
  unsigned price = kPrices[pk_kosmoguard];
  ServicesManager* services = get_services_manager();
  bool bought = is_gift_bought(stored_gift_value(pk_kosmoguard));
  if (too_poor_for(pk_kosmoguard, bought, 5)) return;
  if (!bought) {
    ask(with_numbers(localized_wide(GE_STR_BUY_KOSMOGUARD), {int(price)}), kErrorAspect, 6, [this, price, services] {
      activate_gift(pk_kosmoguard);
      open_gift(pk_kosmoguard);
      if (GameEngine* engine = get_game_engine()) engine->decrease_geton_amnt(price);
      update_cur_prices();
      // The question goes first, so the notice of the unlock stays in sight.
      close_all_dialogs();
      if (services) services->unlock_achievement(ach_kosmoguard);
    });
  } else {
    close_all_dialogs();
    if (services) services->unlock_achievement(ach_kosmoguard);
    show_info(localized_wide(GE_STR_HAVE_KOSMOGUARD), kErrorAspect, 6);
  }
  update_cur_prices();
}

// An unbought design is paid for and put on, a bought one that is off is put on, and one that is
// on gives way to the default design. All three ways end in show_design_info, so the screen is
// rebuilt in the new colours once the notice is closed.
void GiftScene::handle_layout_gift(gs_presents_kind kind, gs_presents_kind other1, gs_presents_kind other2,
                                   gs_presents_kind other3, ge_localized_strings question,
                                   ge_localized_strings on_text, lt_kind layout) {
  unsigned price = kPrices[kind];
  int value = stored_gift_value(kind);
  if (too_poor_for(kind, is_gift_bought(value), 6)) return;
  if (!is_gift_bought(value)) {
    // The handler runs after this method has returned, so it takes copies of the arguments.
    ask(with_numbers(localized_wide(question), {int(price)}), kErrorAspect, 6, [=, this] {
      activate_gift(kind);
      if (GameEngine* engine = get_game_engine()) engine->decrease_geton_amnt(price);
      // activate_gift has already written the counter with the amount before payment; this brings
      // counter and price colours up to date.
      update_cur_prices();
      activate_layout(layout, kind, other1, other2, other3);
      open_gift(kind);
      close_all_dialogs();
      show_design_info(localized_wide(on_text));
    });
    return;
  }
  close_all_dialogs();
  if (!is_gift_on(value)) {
    activate_layout(layout, kind, other1, other2, other3);
    open_gift(kind);
    show_design_info(localized_wide(on_text));
  } else {
    activate_default_layout();
    close_gift(kind);
    show_design_info(localized_wide(GE_STR_DEFAULT_DESIGN_ON));
  }
}

// Buys an unbought bonus and switches it on at once, or turns a bought one over. Exclusions are
// left to tap.
void GiftScene::handle_simple_gift(gs_presents_kind kind, ge_localized_strings question, ge_localized_strings on_text,
                                   ge_localized_strings off_text) {
  unsigned price = kPrices[kind];
  int value = stored_gift_value(kind);
  if (too_poor_for(kind, is_gift_bought(value), 6)) return;
  if (!is_gift_bought(value)) {
    std::u32string text = with_numbers(localized_wide(question), {int(price)});
    ask(text, kSimpleAspect, lines_for(text), [=, this] {
      activate_gift(kind);
      open_gift(kind);
      if (GameEngine* engine = get_game_engine()) engine->decrease_geton_amnt(price);
      update_cur_prices();
      close_all_dialogs();
      std::u32string on = localized_wide(on_text);
      show_info(on, kSimpleAspect, lines_for(on));
    });
    return;
  }
  close_all_dialogs();
  // Taken from the value read at the start, so the choice of text below does not depend on the
  // change made in between.
  bool was_on = is_gift_on(value);
  if (was_on) {
    close_gift(kind);
  } else {
    open_gift(kind);
  }
  std::u32string text = localized_wide(was_on ? off_text : on_text);
  show_info(text, kSimpleAspect, lines_for(text));
}

// Records a purchase with a log entry, a sound and the bought bit. It neither takes the coins nor
// switches the bonus on; the callers do that.
void GiftScene::activate_gift(gs_presents_kind kind) {
  if (GameLogManager* log = get_log_manager()) log->LogEvent("gift_unlocked", {{"number", gift_event_name(kind)}});
  if (GameSoundManager* sounds = get_sound_manager()) sounds->playSoundEffect(kActivationSound);
  counter->setString(std::to_string(coins()));
  change_gift_bits(kind, 1, 0);
  show_state(kind);
}

// Clears only the bought bit, so the lock comes back.
void GiftScene::de_activate_gift(gs_presents_kind kind) {
  change_gift_bits(kind, 0, 1);
  show_state(kind);
}

void GiftScene::open_gift(gs_presents_kind kind) {
  change_gift_bits(kind, 2, 0);
  show_state(kind);
}

void GiftScene::close_gift(gs_presents_kind kind) {
  change_gift_bits(kind, 0, 2);
  show_state(kind);
}

// Keeps one design on at a time. With pink on (3) and green bought (1), choosing green stores its
// design, makes green 3 and pink 1, and passes over the designs not bought.
void GiftScene::activate_layout(lt_kind layout, gs_presents_kind kind, gs_presents_kind other1,
                                gs_presents_kind other2, gs_presents_kind other3) {
  store_layout(layout);
  open_gift(kind);
  for (gs_presents_kind other : {other1, other2, other3}) {
    if (is_gift_bought(stored_gift_value(other))) close_gift(other);
  }
}

// The default design has no cell of its own: it is in force when none of the four is on.
void GiftScene::activate_default_layout() {
  store_layout(lt_default);
  for (gs_presents_kind kind : {pk_layout_blue, pk_layout_green, pk_layout_pink, pk_layout_violett}) {
    if (is_gift_bought(stored_gift_value(kind))) close_gift(kind);
  }
}

void GiftScene::update_cur_prices() {
  unsigned amount = coins();
  for (unsigned kind = 0; kind < kPresentsKindCount; ++kind) {
    // Finds the label by the names add_cell gave; renaming the tag or the price there breaks this.
    auto* price = dynamic_cast<platform::Label*>(locks[kind]->getChildByName("tag")->getChildByName("price"));
    if (price) price->setColor((amount < kPrices[kind] ? kPriceTooHighColour : kPriceColour).rgb());
  }
  std::string text = std::to_string(amount);
  // Longer numbers are drawn smaller: 12345 at 0.7 of the base scale, 1234567 at 0.5, and nine
  // figures or more at 0.35.
  float share = text.size() >= 9 ? 0.35f : text.size() >= 7 ? 0.5f : text.size() >= 5 ? 0.7f : 0;
  if (share > 0) counter->setScale(share * counter_base_scale);
  counter->setString(text);
}

// True means the refusal is already on the screen and the caller must stop. Coins equal to the
// price are enough, and a bought bonus is never refused.
bool GiftScene::too_poor_for(gs_presents_kind kind, bool bought, unsigned lines) {
  if (bought || coins() >= kPrices[kind]) return false;
  show_error(lines);
  return true;
}

void GiftScene::show_error(unsigned lines) {
  show_dialog_ok(this, "error_icon.png", localized_wide(GE_STR_INSUFFICIENT_CRYPTOCOINS).c_str(), kErrorAspect, lines,
                 [this] { close_all_dialogs(); });
}

void GiftScene::show_info(const std::u32string& text, float aspect, unsigned lines) {
  show_dialog_ok(this, "info_icon.png", text.c_str(), aspect, lines, [this] { close_all_dialogs(); });
}

// No closes the question here, but Yes only runs on_yes, which has to close the dialogs itself.
void GiftScene::ask(const std::u32string& text, float aspect, unsigned lines, std::function<void()> on_yes) {
  show_dialog_y_n(this, "question_icon.png", text.c_str(), aspect, lines, std::move(on_yes),
                  [this] { close_all_dialogs(); });
}

void GiftScene::show_design_info(const std::u32string& text) {
  show_info(text, kErrorAspect, 6);
  // Set only now, after the callers have closed the question; set earlier, that closing would
  // rebuild the scene before the notice could be read.
  rebuild_when_closed = true;
}
