#pragma once
// The bonus screen (scene 5): cryptocoins mined in play are exchanged here
// for fifteen bonuses shown as a grid of cells, three per row, the cell's
// index being the bonus's gs_presents_kind.
//
// A bonus is bought once (stored bit 0, gift_unlocked is logged); then each
// tap on its cell switches it on or off (bit 1). The cells follow the
// stored values: a lock with the price over a bonus not bought, a dimmed
// cell (opacity 130) over one bought and switched off. Two cells differ:
// cell 0 exchanges 200 cryptocoins for 100 crystals as often as the player
// can pay, cell 5 grants achievement 11.
//
// What the player can do: tap a cell (nothing happens while a dialog is
// open); the answer is a question, an error (too few cryptocoins, nothing
// changes) or a notice. Switching on a bought bonus switches off the one
// it excludes: Intro and Marck Script fonts; blitz, non-stop and
// super-blitz. Buying excludes nothing, so both may be on.
//
// A colour design change rebuilds the screen in place (ReplaceScene, the
// history unchanged) when its notice closes, however it closes: the
// button, the back key, or an achievement notice taking its place.
//
// Names: "cell_<kind>" (the buttons), "cell_<kind>/content",
// "lock_<kind>", "lock_<kind>/tag/price", "counter", "counter_coin",
// "panel", and the corner bar of scene_top_panel.h.
#include <array>
#include <cstdint>

#include "app/game_scene.h"
#include "game/presents_kind.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "text/localized_strings.h"

class GiftScene : public GameScene {
 public:
  static constexpr int kFrameRate = 30;
  static constexpr int kCrystallsPerExchange = 100;
  static constexpr std::uint8_t kSwitchedOffOpacity = 130;
  static constexpr unsigned kActivationSound = 19;
  static constexpr std::array<unsigned, kPresentsKindCount> kPrices = {200, 30, 30, 30, 30, 100, 30, 30,
                                                                       15,  15, 15, 15, 15, 15,  15};

  // Autoreleased; null when the set-up fails (no engine, a missing picture).
  static GiftScene* create();
  GiftScene();

  int getID() const override { return 5; }
  void update_locale() override {}
  void update_after_gift(int) override {}
  void close_all_dialogs() override;
  void onBecameRunningScene() override;
  void onStopRunningScene() override;

  // Paid: logged, sound 19, counter refreshed, bit 0 set.
  virtual void activate_gift(gs_presents_kind kind);
  virtual void de_activate_gift(gs_presents_kind kind);
  virtual void open_gift(gs_presents_kind kind);
  virtual void close_gift(gs_presents_kind kind);
  virtual void handle_layout_gift(gs_presents_kind kind, gs_presents_kind other1, gs_presents_kind other2,
                                  gs_presents_kind other3, ge_localized_strings question,
                                  ge_localized_strings on_text, lt_kind layout);
  virtual void handle_simple_gift(gs_presents_kind kind, ge_localized_strings question, ge_localized_strings on_text,
                                  ge_localized_strings off_text);
  // Price tags coloured by what the player can pay; the counter's text and
  // its scale by the text's length.
  virtual void update_cur_prices();
  virtual void activate_layout(lt_kind layout, gs_presents_kind kind, gs_presents_kind other1,
                               gs_presents_kind other2, gs_presents_kind other3);
  virtual void activate_default_layout();

  platform::Sprite* get_cell(gs_presents_kind kind) const { return cells[kind]; }
  platform::Sprite* get_lock(gs_presents_kind kind) const { return locks[kind]; }
  platform::Label* get_counter() const { return counter; }
  float get_counter_base_scale() const { return counter_base_scale; }

 private:
  bool set_up();
  bool add_grid(platform::Node* panel);
  bool add_cell(platform::Node* panel, gs_presents_kind kind, const node_area& area);
  bool add_counter(platform::Node* panel);
  void start_fade_in();
  // The cell's lock and opacity from its stored value.
  void show_state(gs_presents_kind kind);
  void tap(gs_presents_kind kind);
  void exchange_crystalls();
  void exchange_kosmoguard();
  // After a tap on a font or mode cell: the bonuses it excludes switched
  // off when the tap switched an already bought bonus on.
  void apply_exclusions(gs_presents_kind kind, bool was_bought);
  // True, with the error of `lines` shown, when `kind` is not bought yet
  // and costs more cryptocoins than the player has.
  bool too_poor_for(gs_presents_kind kind, bool bought, unsigned lines);
  // The three dialogs of this screen, each closing with close_all_dialogs.
  void show_error(unsigned lines);
  void show_info(const std::u32string& text, float aspect, unsigned lines);
  void ask(const std::u32string& text, float aspect, unsigned lines, std::function<void()> on_yes);
  // The notice of a design change; the screen is rebuilt when it closes.
  void show_design_info(const std::u32string& text);

  std::array<platform::Sprite*, kPresentsKindCount> cells{};
  std::array<platform::Sprite*, kPresentsKindCount> locks{};
  platform::Label* counter = nullptr;
  float counter_base_scale = 1.0f;
  bool rebuild_when_closed = false;
};
