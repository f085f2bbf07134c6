#pragma once
// The offer of extra playing time: four rows of 1, 2, 5 and 10 minutes at
// 40 crystals a minute. A row the player cannot pay is covered.
//
// A tap on a row (its crystal's hit area is the whole row) buys it with
// on_add_time(price, seconds) when the row is uncovered and the engine
// still holds the price at the moment of the tap; otherwise it only calls
// on_close. The covers show the crystals of the last
// update_available_entryies, which the play scene calls before showing
// the dialog. The dialog never hides itself.
//
// Names for the driver: "AddTimeDialog"; "close_button", "title"; row i
// "row_<i>" (the crystal, the node to tap), "row_<i>_label",
// "row_<i>_cover", "row_<i>_icon".
//
//   auto* dialog = AddTimeDialog::create_dialog(area, on_close, [](int price, int seconds) { ... });
#include <array>
#include <functional>

#include "platform/scene/draw_node.h"
#include "platform/scene/node.h"
#include "ui/node_area.h"

class AddTimeDialog : public platform::Node {
 public:
  using Action = std::function<void()>;
  using AddTime = std::function<void(int crystals, int seconds)>;
  static constexpr unsigned kRows = 4;
  static constexpr std::array<int, kRows> kMinutes{1, 2, 5, 10};
  static constexpr int kCrystalsPerMinute = 40;
  static constexpr float kAspect = 1.2f;

  // Autoreleased; null (logged) when a picture or the font is missing.
  static AddTimeDialog* create_dialog(const node_area& area, Action on_close, AddTime on_add_time);
  using platform::Node::init;
  virtual bool init(const node_area& area, Action on_close, AddTime on_add_time);
  // Covers each row whose price is above the engine's crystals.
  virtual void update_available_entryies();
  virtual void update_locale() {}

  static int price(unsigned row) { return kCrystalsPerMinute * kMinutes[row]; }
  platform::DrawNode* get_cover(unsigned row) const { return covers[row]; }
  platform::Node* get_row_crystal(unsigned row) const { return crystals[row]; }

 private:
  bool make_row(unsigned i);
  void row_tapped(unsigned i);

  std::array<node_area, kRows> row_areas{node_area(nullptr, 0, 0, 0, 0), node_area(nullptr, 0, 0, 0, 0),
                                         node_area(nullptr, 0, 0, 0, 0), node_area(nullptr, 0, 0, 0, 0)};
  std::array<platform::Node*, kRows> crystals{};
  std::array<platform::DrawNode*, kRows> covers{};
  Action on_close;
  AddTime on_add_time;
};
