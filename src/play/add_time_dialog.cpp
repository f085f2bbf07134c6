/*
 * Builds a panel with a title, a close button and four priced rows, then reacts to taps by calling
 * the two callbacks it was given. init lays out the row areas first, since the separators and
 * make_row both read them. Whether a row can be bought is decided twice: update_available_entryies
 * sets the covers from the engine's crystals, and row_tapped asks the engine again. The dialog
 * itself neither takes crystals nor adds time.
 */
#include "play/add_time_dialog.h"

#include <algorithm>
#include <string>

#include "base/locales.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "platform/base/create.h"
#include "play/price_badge.h"
#include "text/game_string_manager.h"
#include "text/localized_strings.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/game_message_box.h"
#include "ui/label_fit.h"
#include "ui/localized_text.h"
#include "ui/to_utf8.h"

using platform::Color4B;
using platform::Color4F;
using platform::Rect;

namespace {

const Color4B kBlue(91, 160, 213, 255);
// Row centres in elevenths of the height. With kRowH the rows touch without overlapping: row 0
// spans 7/11 to 9/11 and row 3 spans 1/11 to 3/11, which leaves the top 2/11 for the title and the
// close button.
constexpr float kRowY[AddTimeDialog::kRows] = {8 / 11.0f, 6 / 11.0f, 4 / 11.0f, 2 / 11.0f};
constexpr float kRowH = 2 / 11.0f;
constexpr unsigned kButtonSound = 1;

// The number is passed along so that the word can agree with it. Without a manager or a word the
// result is the number and a space, "5 " for 5.
std::string minutes_text(int minutes) {
  GameStringManager* strings = get_string_manager();
  const char32_t* word = strings ? strings->getMinutesString(minutes) : nullptr;
  return std::to_string(minutes) + " " + (word ? to_utf8(word) : "");
}

}  // namespace

AddTimeDialog* AddTimeDialog::create_dialog(const node_area& area, Action on_close, AddTime on_add_time) {
  return platform::createAndInit<AddTimeDialog>(area, std::move(on_close), std::move(on_add_time));
}

bool AddTimeDialog::init(const node_area& area, Action close, AddTime add_time) {
  if (!platform::Node::init()) return false;
  setName("AddTimeDialog");
  on_close = std::move(close);
  on_add_time = std::move(add_time);
  // Must come before the areas below, which are fractions of this node's fitted size.
  fit_area_with_aspect(this, area, kAspect);
  for (unsigned i = 0; i < kRows; ++i) row_areas[i] = node_area(this, 0.5f, kRowY[i], 1, kRowH);
  node_area box_area(this, 0.5f, 0.5f, 1, 1);
  auto* box = add_node(this, GameMessageBox::create(box_area, false, Color4F(kBlue)), ss_fit, box_area, true);
  auto* close_button = add_sprite(this, "dlg_close_btn.png", ss_fit, node_area(this, 0.93f, 0.93f, 0.07f, 0.07f), true);
  auto* title = add_label(this, localized_utf8(GE_STR_ADD), 1, Color4B::WHITE, node_area(this, 0.5f, 0.9f, 1, 0.07f),
                          platform::TextAlignment::Center, 1);
  auto* lines = platform::DrawNode::create();
  if (!box || !close_button || !title || !lines) {
    game_log("AddTimeDialog: a picture or the font is missing");
    return false;
  }
  close_button->setName("close_button");
  title->setName("title");
  make_one_state_increasing_button(
      close_button, [this] { if (on_close) on_close(); }, kButtonSound, false, {},
      [](const Rect& r) {
        // Three times the picture's size around the same centre: a button 20 wide at x = 100 takes
        // taps from 80 to 140.
        return Rect(r.origin.x - r.size.width, r.origin.y - r.size.height, 3 * r.size.width, 3 * r.size.height);
      });
  lines->setName("separators");
  addChild(lines);
  // The radius grows with the dialog but never falls below 0.5: a height of 800 gives 0.8, a
  // height of 300 still gives 0.5.
  float radius = std::max(0.5f, 0.001f * getContentSize().height);
  Color4B halved(kBlue.r / 2, kBlue.g / 2, kBlue.b / 2, kBlue.a);
  // Three lines part four rows, each on the lower edge of rows 0 to 2 and 5% of the width short of
  // either side.
  for (unsigned i = 0; i < 3; ++i) {
    Rect row = row_areas[i].covered_rect();
    lines->drawSegment({row.getMinX() + 0.05f * row.size.width, row.getMinY()},
                       {row.getMinX() + 0.95f * row.size.width, row.getMinY()}, radius, Color4F(halved));
  }
  for (unsigned i = 0; i < kRows; ++i) {
    if (!make_row(i)) {
      game_log("AddTimeDialog: row " + std::to_string(i) + " could not be made");
      return false;
    }
  }
  return true;
}

// Needs row_areas[i] filled. Fills crystals[i] and covers[i], which the other methods use without
// a null test, so init must fail when this returns false.
bool AddTimeDialog::make_row(unsigned i) {
  const node_area& row = row_areas[i];
  const platform::Size& size = getContentSize();
  std::string name = "row_" + std::to_string(i);
  float row_h = row.size.height;
  node_area icon_area = row;
  icon_area.position.x = 0.5f * row_h;
  auto* icon = add_sprite(this, "gift_blitz.png", ss_fit, icon_area, true);
  // Left-aligned from the row's middle.
  node_area label_area = row;
  label_area.anchor.x = 0;
  label_area.size.height = 0.5f * row_h;
  auto* label = add_label(this, minutes_text(kMinutes[i]), 0, Color4B(25, 107, 52, 255), label_area,
                          platform::TextAlignment::Left, 1);
  // The crystal sits at the row's centre + 0.35 of its width, half its height tall.
  float side = 0.5f * row_h;
  // Row areas are in the dialog's units while the crystal and its badge take fractions, hence the
  // divisions. In a dialog 660 by 550 row 0 is 100 high and centred at (330, 400); its crystal is
  // centred at (561, 390) with a side of 50, which gives about 0.85, 0.709, 0.076 and 0.091.
  fraction_box crystal{(row.position.x + 0.35f * row.size.width) / size.width,
                       (row.position.y - 0.1f * row_h) / size.height, side / size.width, side / size.height};
  auto* crystal_sprite = add_sprite(this, "crystall-big.png", ss_fit,
                                    node_area(this, crystal.x, crystal.y, crystal.w, crystal.h), true);
  if (!icon || !label || !crystal_sprite || !add_price_badge(this, crystal, {137, 3, 0}, std::to_string(price(i))))
    return false;
  // The text runs from the row's middle to its crystal.
  set_label_line(label, minutes_text(kMinutes[i]), label->getScale(), 0.28f * row.size.width);
  icon->setName(name + "_icon");
  label->setName(name + "_label");
  crystal_sprite->setName(name);
  crystals[i] = crystal_sprite;
  Rect row_rect = row.covered_rect();
  make_one_state_increasing_button(
      crystal_sprite, [this, i] { row_tapped(i); }, kButtonSound, false, {},
      [this, row_rect](const Rect&) { return row_rect; });
  auto* cover = platform::DrawNode::create();
  if (!cover) return false;
  cover->setName(name + "_cover");
  // The row's full width: the stopwatch sits at the row's left end, and a
  // cover of 0.9 of the width would leave a slice of it showing.
  Rect inner(row_rect.getMinX(), row_rect.getMidY() - 0.45f * row_rect.size.height, row_rect.size.width,
             0.9f * row_rect.size.height);
  // At 0.9 of the row's height the cover stops short of both edges, so the separator lines stay in
  // view.
  cover->drawSolidRect({inner.getMinX(), inner.getMinY()}, {inner.getMaxX(), inner.getMaxY()}, Color4F(kBlue));
  addChild(cover);
  covers[i] = cover;
  return true;
}

void AddTimeDialog::update_available_entryies() {
  GameEngine* engine = get_game_engine();
  // Without an engine the count is 0 and all rows are covered. A price equal to the count stays
  // open: 80 crystals uncover the rows at 40 and 80 and cover those at 200 and 400.
  int crystals_now = engine ? engine->get_crystalls_number() : 0;
  for (unsigned i = 0; i < kRows; ++i) covers[i]->setVisible(crystals_now < price(i));
}

void AddTimeDialog::row_tapped(unsigned i) {
  // The crystals may have dropped since the covers were drawn.
  GameEngine* engine = get_game_engine();
  bool affordable = engine && engine->get_crystalls_number() >= price(i);
  if (!covers[i]->isVisible() && affordable && on_add_time) {
    // The callback gets seconds, not minutes: row 2 passes 200 crystals and 300 seconds.
    on_add_time(price(i), 60 * kMinutes[i]);
  } else if (on_close) {
    on_close();
  }
}
