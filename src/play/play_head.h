#pragma once
// The top panel of the play screen: the game clock (a dial filling up as the
// 100 minutes are used, a second hand, the minutes left), the crystals and
// cryptocoins, the back button, the wall clock (bonus), the icons of the
// play-mode bonuses switched on, and the add-time button.
//
// The dial, every frame through update_time(t): the used part grows
// clockwise from twelve o'clock; "100" is shown for the first 61 s, "1" at
// the end; in the last five minutes (less than 300 s left) both discs are
// red, and time given back turns them to the design's colours again.
//
// Mining: every 30 s of the panel being in the running scene, unless the
// engine is between words, one cryptocoin (up to 1999) with sound 18 and a
// pulse of the coin. The wall clock is refreshed every 30 s ("update_clock").
// Both stop with the scene; each visit starts a new 30 s wait. Mining is an
// action of the panel itself: stopping the panel's actions stops it.
//
// Every button asks is_enabled (the play scene's rating mode turns them
// off). The back button leaves through the scene manager.
//
// Names for the driver: "PlayHead"; "panel", "panel_right", "back_button",
// "wall_clock_box", "wall_clock", "outer_circle", "inner_circle", "clock"
// (the dial), "bezel", "minutes", "crystal_off", "crystal_icon", "crystals",
// "cryptocoin_icon", "cryptocoins", "add_time_button", "auto_delete_icon",
// "blitz_icon", "non_stop_icon", "super_blitz_icon".
//
//   auto* head = PlayHead::create_head(area, add_time, coins, crystals, auto_delete, blitz, non_stop,
//                                      super_blitz, [this] { return !rate_mode(); });
//   head->update_time(engine->get_elapsed_time());   // every frame
#include <functional>

#include "platform/base/color.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "ui/node_area.h"
#include "ui/sprite_with_hue.h"

class PlayHead : public platform::Node {
 public:
  static constexpr float kMiningSeconds = 30;
  static constexpr unsigned kMaxCryptocoins = 1999;
  static constexpr unsigned kAddTimeSound = 3;
  static constexpr unsigned kMiningSound = 18;

  using Action = std::function<void()>;
  using Test = std::function<bool()>;

  // Autoreleased; null (logged) when a picture or a font is missing.
  static PlayHead* create_head(const node_area& area, Action on_add_time, Action on_cryptocoins, Action on_crystals,
                               Action on_auto_delete_info, Action on_blitz_info, Action on_non_stop_info,
                               Action on_super_blitz_info, Test is_enabled);
  using platform::Node::init;
  virtual bool init(const node_area& area, Action on_add_time, Action on_cryptocoins, Action on_crystals,
                    Action on_auto_delete_info, Action on_blitz_info, Action on_non_stop_info,
                    Action on_super_blitz_info, Test is_enabled);
  virtual bool is_add_time_visible() { return add_time_button->isVisible(); }
  virtual void show_add_time(bool show);
  // The wall clock: the device's local time as "hh:mm".
  virtual void update_time();

  // The dial for t seconds of the budget used.
  void update_time(float t);
  void update_crystalls(int n);
  // After 0.8 s the crystal icon pulses.
  void animate_crystall();
  void drawColorCircle(const platform::Color4B& outer, const platform::Color4B& inner);
  static constexpr unsigned kMaxSectorSegments = 64;
  // A filled sector: the centre, then segments + 1 points on the circle at
  // angle × k ÷ segments degrees (0 along the node's x axis, positive
  // counter-clockwise; at most kMaxSectorSegments). Past half the disc it is
  // still one fan from the centre, which the draw node fills as it should.
  static void drawSector(platform::DrawNode* node, const platform::Vec2& centre, float radius, float angle,
                         const platform::Color4F& fill, float border_width, const platform::Color4F& border,
                         unsigned segments);

  // Read-only views for the driver and tests.
  platform::Label* get_minutes_label() const { return minutes_label; }
  platform::Label* get_crystals_label() const { return crystals_label; }
  platform::Label* get_cryptocoins_label() const { return cryptocoins_label; }
  platform::Label* get_wall_clock_label() const { return wall_clock_label; }
  platform::Sprite* get_outer_circle() const { return outer_circle; }
  platform::Sprite* get_inner_circle() const { return inner_circle; }
  platform::Sprite* get_crystal_icon() const { return crystal_icon; }
  platform::DrawNode* get_clock_face() const { return clock_face; }
  // The centre of the crystal icon in world coordinates: where the hint
  // desk's crystal flights should land.
  platform::Vec2 get_crystal_icon_world_point() const;
  // The used sector's angle as last drawn, degrees (0 … −360).
  float get_used_angle() const { return used_angle; }

 private:
  bool make_panel(const platform::Color3B& tint);
  bool make_wall_clock(const platform::Rect& socket, const platform::Color3B& tint);
  bool make_dial();
  bool make_counters();
  bool make_bonus_icons();
  void mine();
  void show_cryptocoins(int amount);
  void show_dial_colours(unsigned design);
  static void pulse(platform::Node* node, float scale, float delay);

  platform::DrawNode* clock_face = nullptr;
  platform::Label* minutes_label = nullptr;
  float minutes_label_scale = 1.0f;
  platform::Label* crystals_label = nullptr;
  float crystals_label_scale = 1.0f;
  platform::Label* cryptocoins_label = nullptr;
  float cryptocoins_label_scale = 1.0f;
  platform::Sprite* inner_circle = nullptr;
  platform::Sprite* outer_circle = nullptr;
  platform::Color4F clock_colour;
  platform::Sprite* add_time_button = nullptr;
  float add_time_scale = 1.0f;
  SpriteWithHue* cryptocoin_icon = nullptr;
  float cryptocoin_icon_scale = 1.0f;
  platform::Label* wall_clock_label = nullptr;
  platform::Sprite* wall_clock_box = nullptr;
  float wall_clock_scale = 1.0f;
  float wall_clock_width = 0;
  Action on_add_time;
  platform::Sprite* crystal_icon = nullptr;
  float crystal_icon_scale = 1.0f;
  Action on_cryptocoins;
  Action on_crystals;
  Action on_auto_delete_info;
  Action on_blitz_info;
  Action on_non_stop_info;
  Action on_super_blitz_info;
  Test is_enabled;
  float used_angle = 0;
  float crystals_width = 0;  // room of the counters' labels
  float cryptocoins_width = 0;
  float minutes_width = 0;
};
