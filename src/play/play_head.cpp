/*
 * Builds the top panel of the play screen and keeps its readings current. init makes the parts one
 * after another, placed by fractions of the panel, and then starts two repeating jobs of its own:
 * mining a cryptocoin and refreshing the wall clock. The game dial, the crystal amount and the
 * add-time button change only when the panel's user calls for it. Resting scales are saved when
 * the parts are made, and later updates start from them, so shrinking or pulsing never builds up.
 * Cryptocoins are read from and written to the store here, while the crystal amount is merely
 * displayed.
 */
#include "play/play_head.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <optional>

#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "game/game_engine.h"
#include "game/presents_kind.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/base/create.h"
#include "play/play_effects.h"
#include "storage/db.h"
#include "storage/store_guard.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/design_colours.h"
#include "ui/label_fit.h"
#include "ui/message_box_colours.h"

using platform::Color4B;
using platform::Node;
using platform::Rect;
using platform::Vec2;

namespace {

constexpr platform::Color3B kPanelTint(0, 211, 239);
constexpr platform::Color3B kDarkPanelTint(74, 74, 72);
constexpr Color4B kWallClockText(180, 183, 191, 255);
constexpr Color4B kRed(255, 0, 0, 255);
const platform::Color4F kUsedFill(29 / 255.0f, 25 / 255.0f, 22 / 255.0f, 1.0f);

// The clock's area C and the discs' area D inside it, of the panel.
constexpr float kClockX = 0.846f, kClockY = 0.534f, kClockW = 0.3f, kClockH = 0.89f;
constexpr float kDiscShare = 0.57f;
// The bezel's pill starts this share of its width inside its picture.
constexpr float kBezelMargin = 0.06f;
// Height ÷ width of C on the panel picture (1536 × 324).
constexpr float kClockAspect = kClockH * 324 / (kClockW * 1536);

std::string number(int n) { return std::to_string(n); }

// The width a centred label in `area` has before it meets `left` or `right`
// (their boxes, the right one less `right_inset` of its width of empty
// margin), at most the area's own width.
float room_between(const node_area& area, const Node* left, const Node* right, float right_inset) {
  // A centred label grows equally both ways, so the gap to a neighbour counts twice. With the
  // centre at 100, a width of 80, a left box ending at 70 and a right box starting at 120, 100
  // wide with an inset of 0.06, the limits are 80, 60 and 52, and the result is 52.
  float x = area.position.x, room = area.size.width;
  if (left) room = std::min(room, 2 * (x - left->getBoundingBox().getMaxX()));
  if (right) {
    Rect box = right->getBoundingBox();
    room = std::min(room, 2 * (box.getMinX() + right_inset * box.size.width - x));
  }
  // A neighbour that reaches past the label's centre gives a negative room, which becomes 0.
  return std::max(room, 0.0f);
}

}  // namespace

PlayHead* PlayHead::create_head(const node_area& area, Action on_add_time, Action on_cryptocoins, Action on_crystals,
                                Action on_auto_delete_info, Action on_blitz_info, Action on_non_stop_info,
                                Action on_super_blitz_info, Test is_enabled) {
  return platform::createAndInit<PlayHead>(area, std::move(on_add_time), std::move(on_cryptocoins),
                                           std::move(on_crystals), std::move(on_auto_delete_info),
                                           std::move(on_blitz_info), std::move(on_non_stop_info),
                                           std::move(on_super_blitz_info), std::move(is_enabled));
}

bool PlayHead::init(const node_area& area, Action add_time_, Action cryptocoins_, Action crystals_,
                    Action auto_delete_, Action blitz_, Action non_stop_, Action super_blitz_, Test is_enabled_) {
  if (!Node::init()) return false;
  setName("PlayHead");
  // Position, size and anchor are set before any part is made, since the parts take their places
  // from the panel's size.
  setPosition(area.position);
  setContentSize(area.size);
  setAnchorPoint(area.anchor);
  on_add_time = std::move(add_time_);
  on_cryptocoins = std::move(cryptocoins_);
  on_crystals = std::move(crystals_);
  on_auto_delete_info = std::move(auto_delete_);
  on_blitz_info = std::move(blitz_);
  on_non_stop_info = std::move(non_stop_);
  on_super_blitz_info = std::move(super_blitz_);
  is_enabled = std::move(is_enabled_);
  // The bonus is read once, at creation, so switching it later does not recolour a living panel.
  platform::Color3B tint = is_present_switched_on(pk_black_ramka) ? kDarkPanelTint : kPanelTint;
  if (!make_panel(tint) || !make_dial() || !make_counters() || !make_bonus_icons()) {
    game_log("PlayHead: a picture or a font is missing");
    return false;
  }
  // The delay comes first in the sequence, so the first coin is mined one full period after
  // creation, not at once.
  runAction(platform::RepeatForever::create(platform::Sequence::create(
      platform::DelayTime::create(kMiningSeconds), platform::CallFunc::create([this] { mine(); }))));
  // The tick's float is dropped on purpose: passed on, it would choose the other update_time,
  // which draws the game dial. The wall clock shares the mining period, so its text can lag behind
  // by up to that long.
  schedule([this](float) { update_time(); }, "update_clock", kMiningSeconds);
  // Fills the label now; otherwise it would stay empty until the first tick.
  update_time();
  return true;
}

// The panel's pictures cover the node exactly, so the widgets are laid out
// on the node itself: fractions of the panel, without its uneven stretch.
bool PlayHead::make_panel(const platform::Color3B& tint) {
  // Made at the panel's left edge at full width, then moved to 0.97 of the width below. It
  // therefore continues the panel past its right edge, with the first 3% overlapping the panel
  // picture, which is added after it.
  auto* right = add_sprite(this, "ps_top_panel_right.png", ss_stretch, node_area(this, 0, 1, 1, 0.64f, 0, 1), true);
  auto* panel = add_sprite(this, "ps_top_panel.png", ss_stretch, node_area(this, 0, 1, 1, 1, 0, 1), true);
  if (!right || !panel) return false;
  right->setName("panel_right");
  right->setColor(tint);
  right->setPositionX(0.97f * getContentSize().width);
  panel->setName("panel");
  panel->setColor(tint);

  node_area circle_area(this, 0.067f, 0.557f, 0.16f, 0.48f);
  auto* circle = add_sprite(this, "top_panel_small_circle.png", ss_fit, circle_area, true);
  if (!circle) return false;
  circle->setName("back_button");
  auto* arrow = add_sprite(circle, "back_btn.png", ss_fit, node_area(circle, 0.48f, 0.5f, 0.5f, 0.5f), true);
  if (!arrow) return false;
  arrow->setName("back_sign");
  make_one_state_increasing_button(
      circle,
      [] {
        if (GameSceneManager* scenes = get_scene_manager()) scenes->SwitchSceneBack();
      },
      1, true, is_enabled, widened(0.5f, 1, 2, 3));

  return make_wall_clock(circle->getBoundingBox(), tint);
}

// Beside the back button's socket; shown only with the clock bonus.
bool PlayHead::make_wall_clock(const Rect& socket, const platform::Color3B& tint) {
  bool clock_on = is_present_switched_on(pk_clock);
  node_area box_area(this, 0, 0, 0, 0);
  // With a socket 100 wide that ends at x = 200, the box is centred at 245 and 80 wide, so it
  // starts at 205, a small gap away from the socket.
  box_area.position = {socket.getMaxX() + 0.45f * socket.size.width, socket.getMidY()};
  box_area.size = {0.8f * socket.size.width, 0.42f * socket.size.height};
  wall_clock_box = add_nine_patch(this, "blue_square.png", ss_stretch, box_area, clock_on, 0.33f, 0);
  node_area text_area = box_area;
  text_area.size.height *= 0.7f;
  // Made even when the clock bonus is off, and only hidden, because update_time() writes to it
  // without checking.
  wall_clock_label = add_label(this, "", 1, kWallClockText, text_area, platform::TextAlignment::Center, 1);
  if (!wall_clock_box || !wall_clock_label) return false;
  wall_clock_box->setName("wall_clock_box");
  wall_clock_box->setColor(tint);
  wall_clock_label->setName("wall_clock");
  wall_clock_label->setVisible(clock_on);
  // The scale before any text has been fitted. Each refresh starts from it, so a long text cannot
  // leave later ones small.
  wall_clock_scale = wall_clock_label->getScale();
  wall_clock_width = 0.9f * box_area.size.width;
  return true;
}

bool PlayHead::make_dial() {
  node_area clock_area(this, kClockX, kClockY, kClockW, kClockH);
  // The clock keeps the shape it has on the panel picture, so that the
  // bezel's round window holds the round discs on any screen.
  float height = std::min(clock_area.size.height, kClockAspect * clock_area.size.width);
  // The width follows from the height. kClockAspect is about 0.626, so a 200 × 80 area becomes
  // about 128 × 80, and a 100 × 80 area becomes 100 × 62.6: the clock only ever shrinks within its
  // area.
  clock_area.size = {height / kClockAspect, height};
  node_area disc_area = clock_area;
  disc_area.size = {clock_area.size.width * kDiscShare, clock_area.size.height * kDiscShare};
  disc_area.position.y -= 0.008f * disc_area.size.height;
  outer_circle = add_sprite(this, "letter_circle.png", ss_fit, disc_area, true);
  inner_circle = add_sprite(this, "letter_circle.png", ss_fit, disc_area, true);
  if (!outer_circle || !inner_circle) return false;
  outer_circle->setName("outer_circle");
  inner_circle->setName("inner_circle");
  // Both discs use the same picture and area; only these factors differ. The outer one shows as a
  // ring around the inner, about a tenth of its radius wide.
  outer_circle->setScale(outer_circle->getScale() * 0.83f);
  inner_circle->setScale(inner_circle->getScale() * 0.745f);
  // Also sets clock_colour, which update_time(float) compares with red, so it must run before the
  // first dial update.
  show_dial_colours(current_design());

  clock_face = platform::DrawNode::create();
  clock_face->setName("clock");
  clock_face->setContentSize(disc_area.size);
  add_node(this, clock_face, ss_fit, disc_area, true);
  clock_face->setRotation(-90);  // its x axis points to twelve o'clock

  node_area bezel_area = clock_area;
  bezel_area.position.x -= 0.052f * clock_area.size.width;
  bezel_area.position.y -= 0.03f * clock_area.size.height;
  bezel_area.size = {1.23f * clock_area.size.width, 1.106f * clock_area.size.height};
  auto* bezel = add_sprite(this, "top_panel_circle.png", ss_stretch, bezel_area, true);
  node_area minutes_area = clock_area;
  minutes_area.size.height *= 0.26f;
  minutes_label = add_label(this, "", 1, Color4B::WHITE, minutes_area, platform::TextAlignment::Center, 1);
  if (!bezel || !minutes_label) return false;
  bezel->setName("bezel");
  minutes_label->setName("minutes");
  minutes_label_scale = minutes_label->getScale();
  minutes_width = 0.8f * disc_area.size.width;

  auto* add_time = add_sprite(this, "time_plus_btn.png", ss_fit, [&] {
    node_area area = clock_area;
    area.size = {0.29f * clock_area.size.width, 0.29f * clock_area.size.height};
    area.position.y += 0.18f * clock_area.size.height;
    return area;
  }(), false);
  if (!add_time) return false;
  add_time_button = add_time;
  add_time_button->setName("add_time_button");
  // The button starts hidden, at its full size. show_add_time grows it from zero back to this
  // scale.
  add_time_scale = add_time_button->getScale();
  make_one_state_increasing_button(
      add_time_button, [this] { if (on_add_time) on_add_time(); }, 1, true, is_enabled, widened(1, 1, 3, 3));
  return true;
}

// Runs after make_dial, because the room for the crystal amount is measured up to the child named
// "bezel". If that child did not exist yet, the lookup would give null and the amount would be
// limited on its left side only.
bool PlayHead::make_counters() {
  node_area crystal_area(this, 0.529f, 0.73f, 0.056f, 0.268f);
  auto* crystal_off = add_sprite(this, "crystal_off.png", ss_fit, crystal_area, true);
  crystal_icon = add_sprite(this, "crystall-big.png", ss_fit, crystal_area, true);
  node_area crystals_area(this, 0.62f, 0.746f, 0.2f, 0.186f);
  crystals_label = add_label(this, "0", 1, Color4B::WHITE, crystals_area, platform::TextAlignment::Center, 1);
  cryptocoin_icon = add_hue_sprite(this, "ccoin.png", node_area(this, 0.256f, 0.74f, 0.058f, 0.27f), true);
  node_area coins_area(this, 0.348f, 0.746f, 0.2f, 0.186f);
  cryptocoins_label = add_label(this, "", 1, Color4B::WHITE, coins_area, platform::TextAlignment::Center, 1);
  if (!crystal_off || !crystal_icon || !crystals_label || !cryptocoin_icon || !cryptocoins_label) return false;
  crystal_off->setName("crystal_off");
  crystal_icon->setName("crystal_icon");
  crystals_label->setName("crystals");
  cryptocoin_icon->setName("cryptocoin_icon");
  cryptocoins_label->setName("cryptocoins");
  crystal_icon_scale = crystal_icon->getScale();
  crystals_label_scale = crystals_label->getScale();
  cryptocoin_icon_scale = cryptocoin_icon->getScale();
  cryptocoins_label_scale = cryptocoins_label->getScale();
  // A long amount shrinks before it reaches the picture on either side.
  crystals_width = room_between(crystals_area, crystal_icon, getChildByName("bezel"), kBezelMargin);
  cryptocoins_width = room_between(coins_area, cryptocoin_icon, crystal_off, 0);
  set_label_line(crystals_label, "0", crystals_label_scale, crystals_width);
  make_one_state_increasing_button(
      crystal_icon, [this] { if (on_crystals) on_crystals(); }, 1, true, is_enabled, widened(1, 1, 4, 3));
  make_one_state_increasing_button(
      cryptocoin_icon, [this] { if (on_cryptocoins) on_cryptocoins(); }, 1, true, is_enabled, widened(1, 1, 5, 3));
  DB* store = get_db_manager();
  // Without a store, or when the read fails, the counter shows 0; nothing is written back here.
  show_cryptocoins(store ? guarded_or("getGetonAmnt", 0, [&] { return store->getGetonAmnt(); }) : 0);
  return true;
}

bool PlayHead::make_bonus_icons() {
  struct Icon {
    gs_presents_kind kind;
    const char* frame;
    const char* name;
    float x;
    Action* action;
  };
  // Super blitz stands in for both blitz and non-stop and takes the non-stop place at 0.27, so
  // those two stay hidden while it is on, even if they are switched on themselves. The choice is
  // made once, at creation.
  std::vector<Icon> icons = {{pk_auto_delete, "gift_autoerase.png", "auto_delete_icon", 0.36f, &on_auto_delete_info}};
  if (is_present_switched_on(pk_super_blitz)) {
    icons.push_back({pk_super_blitz, "gift_super_blitz.png", "super_blitz_icon", 0.27f, &on_super_blitz_info});
  } else {
    icons.push_back({pk_blitz, "gift_blitz.png", "blitz_icon", 0.18f, &on_blitz_info});
    icons.push_back({pk_no_pause, "gift_nonstop.png", "non_stop_icon", 0.27f, &on_non_stop_info});
  }
  for (const Icon& icon : icons) {
    if (!is_present_switched_on(icon.kind)) continue;
    auto* sprite = add_sprite(this, icon.frame, ss_fit, node_area(this, icon.x, 0.18f, 0.3f, 0.34f), true);
    if (!sprite) return false;
    sprite->setName(icon.name);
    // The lambda copies this pointer, not the icon: the icons vector is gone when the method
    // returns, while the pointer leads to a member of the panel.
    Action* action = icon.action;
    make_one_state_increasing_button(
        sprite, [action] { if (*action) (*action)(); }, 1, true, is_enabled);
  }
  return true;
}

void PlayHead::show_add_time(bool show) {
  add_time_button->setVisible(show);
  if (!show) return;
  play_effect(kAddTimeSound);
  // A second call while the button is still growing would otherwise leave two scale actions
  // working on it at once. Every show starts again from zero.
  add_time_button->stopAllActions();
  add_time_button->setScale(0);
  add_time_button->runAction(platform::ScaleTo::create(0.5f, add_time_scale));
}

void PlayHead::update_time() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  // Pads both parts to two digits, so five past seven reads 07:05.
  std::snprintf(text, sizeof text, "%.2d:%.2d", local.tm_hour, local.tm_min);
  set_label_line(wall_clock_label, text, wall_clock_scale, wall_clock_width);
}

// Takes the seconds played so far and redraws the dial from nothing: the used sector, the second
// hand, the minutes left and, when needed, the disc colours. Values below zero or beyond the
// game's length are allowed; the sector, the hand and the minutes each handle them separately.
void PlayHead::update_time(float t) {
  const platform::Size& size = clock_face->getContentSize();
  // Centred on the disc's own area, which is turned inside a box that need
  // not be square.
  Vec2 centre(0.5f * size.width, 0.5f * size.height);
  float radius = 0.46f * std::min(size.width, size.height);
  clock_face->clear();
  // Negative angles run clockwise from twelve o'clock. Half of the game gives -180, and clamping t
  // keeps the sector between nothing and a full turn.
  used_angle = -360.0f * std::min(std::max(t, 0.0f), GameEngine::kGameSeconds) / GameEngine::kGameSeconds;
  drawSector(clock_face, centre, radius, used_angle, kUsedFill, 0, kUsedFill, 15);
  int s = static_cast<int>(std::floor(t));
  // Counts the angle backwards so that the hand turns clockwise: at s = 15 the factor is 45, three
  // quarters of a turn anticlockwise, which is three o'clock. The double remainder keeps negative
  // seconds in 0 to 59, so s = -1 gives 59.
  float a = static_cast<float>(60 - ((s % 60) + 60) % 60) * 0.01667f * 2 * std::numbers::pi_v<float>;
  for (float hand : {a - 0.05f, a})
    clock_face->drawLine(centre, centre + Vec2(std::cos(hand), std::sin(hand)) * radius, platform::Color4F::WHITE);

  int left = s < GameEngine::kGameSeconds ? static_cast<int>(GameEngine::kGameSeconds) - 1 - s : 0;
  // A started minute counts as a whole one: left = 299 gives 4.98, floored to 4 and shown as 5,
  // and the last minute reads 1 rather than 0.
  int m = static_cast<int>(std::floor(static_cast<float>(left) * 0.01667f));
  // From m = 99 upwards the label stays at 100, and its scale drops to three quarters to make room
  // for the third digit.
  bool hundred = m >= 99;
  std::string text = hundred ? "100" : number(m < 0 ? 1 : m + 1);
  set_label_line(minutes_label, text, minutes_label_scale * (hundred ? 0.75f : 1.0f), minutes_width);

  const platform::Color4F red(kRed);
  // clock_colour remembers what the dial wears, so the discs are recoloured only when the state
  // changes and not on every redraw.
  bool dial_red = clock_colour.r == red.r && clock_colour.g == red.g && clock_colour.b == red.b;
  // At exactly 300 neither branch runs, so the dial keeps the colour it has.
  if (left < 300 && !dial_red) {
    drawColorCircle(kRed, kRed);
    clock_colour = red;
  } else if (left > 300 && dial_red) {
    // Time given back. The design is read only then: it cannot change while
    // the panel lives, and a store read every frame would allocate.
    show_dial_colours(current_design());
  }
}

void PlayHead::show_dial_colours(unsigned design) {
  // The dial wears the design's colour pair: deep outside, light inside.
  drawColorCircle(design_deep_colour(design), design_light_colour(design));
  // Only the outer colour is kept, as it is enough to tell a red dial from a design one.
  clock_colour = platform::Color4F(design_deep_colour(design));
}

// Tints the discs and nothing more. A caller must set clock_colour as well, or update_time(float)
// will judge the dial by an old colour.
void PlayHead::drawColorCircle(const Color4B& outer, const Color4B& inner) {
  outer_circle->setColor(outer.rgb());
  inner_circle->setColor(inner.rgb());
}

void PlayHead::drawSector(platform::DrawNode* node, const Vec2& centre, float radius, float angle,
                          const platform::Color4F& fill, float border_width, const platform::Color4F& border,
                          unsigned segments) {
  // Zero segments would mean a division by zero below.
  if (!node || segments == 0) return;
  // On the stack: the dial is redrawn every frame, which must not allocate.
  segments = std::min(segments, kMaxSectorSegments);
  // Room for the centre plus one more arc point than there are segments: 15 segments need 17
  // points. The clamp above keeps the loop inside the array.
  std::array<Vec2, kMaxSectorSegments + 2> points;
  points[0] = centre;
  // Includes k = segments, so the last point lies exactly at the full angle. The sign of the angle
  // gives the direction.
  for (unsigned k = 0; k <= segments; ++k) {
    float a = angle * static_cast<float>(k) / static_cast<float>(segments) * std::numbers::pi_v<float> / 180;
    points[k + 1] = centre + Vec2(std::cos(a), std::sin(a)) * radius;
  }
  node->drawPolygon(points.data(), static_cast<int>(segments + 2), fill, border_width, border);
}

void PlayHead::update_crystalls(int n) {
  // The steps begin one below the round number: 999 already gets 0.9, 9999 gets 0.8 and 99999 gets
  // 0.7. The width limit is passed along as well.
  float factor = n >= 99999 ? 0.7f : n >= 9999 ? 0.8f : n >= 999 ? 0.9f : 1.0f;
  set_label_line(crystals_label, number(n), crystals_label_scale * factor, crystals_width);
  // Ends a pulse that may still be waiting or running. The scale is then put back, as a pulse
  // stopped halfway would leave the icon enlarged.
  crystal_icon->stopAllActions();
  crystal_icon->setScale(crystal_icon_scale);
}

// Waits, jumps to 1.4 times the given scale, holds for 0.2 seconds and returns. The caller passes
// the saved resting scale, not the current one, so overlapping pulses still end at the right size.
void PlayHead::pulse(Node* node, float scale, float delay) {
  node->runAction(platform::Sequence::create(platform::DelayTime::create(delay),
                                             platform::ScaleTo::create(0.02f, 1.4f * scale),
                                             platform::DelayTime::create(0.2f), platform::ScaleTo::create(0.02f, scale)));
}

// The pulse begins 0.8 seconds after the call. update_crystalls cancels it, so when both are
// wanted, the amount has to be updated first.
void PlayHead::animate_crystall() { pulse(crystal_icon, crystal_icon_scale, 0.8f); }

Vec2 PlayHead::get_crystal_icon_world_point() const {
  // The box is in the panel's own coordinates, so the panel does the conversion. Its middle is the
  // icon's centre whatever the anchor.
  Rect box = crystal_icon->getBoundingBox();
  return convertToWorldSpace({box.getMidX(), box.getMidY()});
}

void PlayHead::mine() {
  GameEngine* engine = get_game_engine();
  DB* store = get_db_manager();
  // A coin that falls due during the pause between words is skipped, not saved up; the next chance
  // is one period later.
  if (!engine || !store || engine->is_pause_between_words()) return;
  // Unread, nothing is mined: a count from a guess would overwrite the stored one.
  std::optional<int> amount = guarded_or("getGetonAmnt", std::optional<int>(),
                                         [&] { return std::optional<int>(store->getGetonAmnt()); });
  if (!amount) return;
  play_effect(kMiningSound);
  pulse(cryptocoin_icon, cryptocoin_icon_scale, 0);
  // At the limit the stored amount stays as it is, though the sound and the pulse have already
  // played.
  if (*amount <= static_cast<int>(kMaxCryptocoins) - 1)
    guarded("updateGetonAmnt", [&] { store->updateGetonAmnt(static_cast<unsigned>(*amount + 1)); });
  // Reads the amount again, so the counter shows what the store holds even if the write failed. If
  // this read fails, the amount from before the write is shown.
  show_cryptocoins(guarded_or("getGetonAmnt", *amount, [&] { return store->getGetonAmnt(); }));
}

void PlayHead::show_cryptocoins(int amount) {
  // From 999 on the text starts at 0.8 of its scale, and the width limit measured in make_counters
  // applies on top.
  set_label_line(cryptocoins_label, number(amount), cryptocoins_label_scale * (amount >= 999 ? 0.8f : 1.0f),
                 cryptocoins_width);
}
