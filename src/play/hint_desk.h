#pragma once
// The associations panel in the middle of the play screen: the level badge,
// four association rows and four hint buttons (open a letter, remove the
// unused letters, skip the word, watch a video).
//
// Row 0 is always open. Rows 1–3 are closed plates with a crystal on them; a
// tap on a closed row opens it through GameEngine::openHint (free), while the
// hints-allowed function says yes. When the word is guessed the play scene
// calls count_crystall(2 … 4): each row still closed flies its crystal to the
// top panel's crystal counter (set_crystall_target_origin) and says so.
//
// Rate mode (the pause screen's "rate the associations"): the open rows show
// a pointer, and a tap on an open row (row 0 included) marks it as a bad
// association or unmarks it; closed rows do not react. get_bad_hints gives
// the marked texts in row order.
//
// A row's text is one line that shrinks to stay on its plate. The desk owns
// no timers; its actions are the pointers' bobbing and the crystal flights.
//
// Names for the driver: "HintDesk"; "level_badge", "level_text",
// "level_number"; row i: "row_<i>" (the closed plate, the node to tap),
// "row_<i>_open", "row_<i>_text", "row_<i>_bad", "row_<i>_left",
// "row_<i>_right", "row_<i>_crystal_off", "row_<i>_crystal"; the buttons
// "open_letter_button", "remove_letters_button", "skip_word_button",
// "video_button", each with "<button>_sign".
//
//   auto* desk = HintDesk::create_hint_desk(area, open, remove, skip, allowed, video);
//   add_node(scene, desk, ss_fit, area, true);
//   desk->set_rate_mode(false);
//   desk->update_with_game();
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/label.h"
#include "platform/scene/nine_patch.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "ui/node_area.h"
#include "ui/sprite_with_hue.h"

// The colour of the signs on the hint buttons and on the rating mode's
// buttons, by colour design (above 4 counts as 4).
platform::Color3B hint_sign_colour(unsigned design);

class HintDesk : public platform::Node {
 public:
  static constexpr unsigned kRows = 4;
  static constexpr unsigned kRowSound = 15;
  static constexpr unsigned kButtonSound = 1;
  static constexpr unsigned kCrystalSound = 16;
  static constexpr float kAspect = 0.78f;

  using Action = std::function<void()>;
  using Test = std::function<bool()>;

  struct Row {
    platform::Label* label = nullptr;
    platform::NinePatch* closed_plate = nullptr;
    platform::NinePatch* open_plate = nullptr;
    NinePatchWithHue* bad_mark = nullptr;
    platform::Sprite* right_pointer = nullptr;
    SpriteWithHue* left_pointer = nullptr;
    platform::Sprite* grey_crystal = nullptr;
    platform::Sprite* crystal = nullptr;
    node_area area{nullptr, 0, 0, 0, 0};
  };

  // Autoreleased; null (logged) when a picture or a font is missing.
  static HintDesk* create_hint_desk(const node_area& area, Action on_open_letter, Action on_remove_unused,
                                    Action on_skip_word, Test hints_allowed, Action on_watch_video);
  using platform::Node::init;
  virtual bool init(const node_area& area, Action on_open_letter, Action on_remove_unused, Action on_skip_word,
                    Test hints_allowed, Action on_watch_video);

  virtual void set_black_color();
  virtual void set_level_number(int n);
  // Level, texts and open rows from the engine.
  virtual void update_with_game();
  virtual void update_with_hints(const std::u32string& text0, bool open0, const std::u32string& text1, bool open1,
                                 const std::u32string& text2, bool open2, const std::u32string& text3, bool open3);
  virtual void set_hint_visible_state(unsigned i, bool open);
  // Kind 2, 3, 4 is row 1, 2, 3; false for other kinds and open rows.
  virtual bool count_crystall(int kind);
  virtual bool count_crystall(platform::Node* open_plate, platform::Node* grey_crystal, platform::Node* crystal,
                              int kind);
  // A world point, kept in the desk's coordinates.
  virtual void set_crystall_target_origin(const platform::Vec2& world_point);
  virtual void set_rate_mode(bool on);
  virtual std::vector<std::string> get_bad_hints();
  // Rows 1 to 3 only.
  virtual void open_hint(unsigned i);
  virtual void update_hint_visible_state(unsigned i, bool open, platform::Label* label, platform::Node* grey_crystal,
                                         platform::Node* crystal, platform::Node* closed_plate,
                                         platform::Node* open_plate, const node_area& area);

  // Read-only views for the driver and tests.
  const Row& get_row(unsigned i) const { return rows[i]; }
  bool is_rate_mode() const { return rate_mode; }
  const platform::Vec2& get_crystall_target() const { return crystal_target; }
  platform::Label* get_level_number_label() const { return level_number; }
  platform::Sprite* get_button(unsigned k) const { return buttons[k]; }

 private:
  bool make_level_badge(const platform::Color4B& panel);
  bool make_row(unsigned i, int font, float text_height, const platform::Color4B& panel);
  // Hint button k, calling *action (a member, set at creation).
  bool make_button(unsigned k, const Action* action);
  void row_tapped(unsigned i);
  bool is_row_tappable(unsigned i);
  void show_row_text(unsigned i, const std::u32string& text);

  platform::Label* level_text = nullptr;
  platform::Label* level_number = nullptr;
  float level_number_scale = 1.0f;
  platform::Sprite* level_badge = nullptr;
  platform::Vec2 crystal_target;
  float grey_crystal_scale = 1.0f;
  float crystal_scale = 1.0f;
  std::uint8_t crystal_opacity = 255;
  std::array<Row, kRows> rows;
  std::array<SpriteWithHue*, 4> buttons{};
  std::array<float, kRows> row_text_scale{};
  Action on_open_letter;
  Action on_remove_unused;
  Action on_skip_word;
  Test hints_allowed;
  Action on_watch_video;
  bool rate_mode = false;
};
