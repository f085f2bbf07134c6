/*
 * Builds the about screen and keeps its header and link in step with the language. set_up lays out
 * the top bar, then the box, then what stands in the box, whose places are all computed from the
 * box's final size, and last the planets. Any part that can't be made fails the whole set-up, so
 * later methods use the labels without checking them. The link's text and the address it opens
 * both come from maker_site, read anew each time.
 */
#include "scenes/about_scene.h"

#include <new>

#include "base/locales.h"
#include "platform/runtime/device.h"
#include "scenes/notice_listener.h"
#include "scenes/scene_top_panel.h"
#include "text/localized_strings.h"
#include "text/outside_links.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/design_colours.h"
#include "ui/game_message_box.h"
#include "ui/label_fit.h"
#include "ui/localized_text.h"
#include "ui/message_box_colours.h"

using platform::Color4B;

namespace {

constexpr unsigned kPressedSound = 1;
constexpr Color4B kBoxColour(91, 160, 213, 255);
constexpr Color4B kLinkColour(20, 84, 41, 255);
constexpr Color4B kLinkPressedColour(10, 20, 31, 255);
constexpr float kTitleDarkening = 0.4f;

// An area of `size` whose anchor `anchor` sits at `at` in the parent's units.
node_area area_at(const platform::Node* parent, platform::Vec2 at, platform::Size size, platform::Vec2 anchor) {
  // The fractions are left at 0 because position and size are overwritten below with finished
  // values; the constructor still supplies the parent and the anchor.
  node_area area(parent, 0, 0, 0, 0, anchor.x, anchor.y);
  area.position = at;
  area.size = size;
  return area;
}

platform::Color3B darkened_deep_colour() {
  Color4B deep = design_deep_colour(current_design());
  // Each channel is scaled alone and its fraction cut off: 200 becomes 80.
  auto dark = [](std::uint8_t c) { return std::uint8_t(float(c) * kTitleDarkening); };
  return {dark(deep.r), dark(deep.g), dark(deep.b)};
}

}  // namespace

AboutScene* AboutScene::create() { return created_scene(new (std::nothrow) AboutScene(), &AboutScene::set_up); }

AboutScene::AboutScene() : GameScene(kFrameRate) {}

// Entry 1 is the English site; every other language gets entry 0.
std::string AboutScene::maker_site() { return outside_links::maker_site[ge_cur_locale == GE_LOCALE_EN ? 1 : 0]; }

std::string AboutScene::maker_site_shown() {
  std::string site = maker_site();
  std::size_t scheme = site.find("://");
  if (scheme != std::string::npos) site.erase(0, scheme + 3);
  if (!site.empty() && site.back() == '/') site.pop_back();
  return site;
}

bool AboutScene::set_up() {
  if (!GameScene::init({})) return false;
  scene_top_panel top;
  if (!add_scene_top_panel(this, {"info_bw.png", 0.48f, 0.4f}, top)) return false;
  back_circle = top.back_circle;
  header_label = add_scene_header(this, top, localized_utf8(GE_STR_ABOUT), 0.037f);
  if (!header_label) return false;

  node_area box(this, 0.5f, 0.46f, 0.9f, 0.68f);
  float w = box.size.width, h = box.size.height;
  // Keeps the box near a fixed shape, about 1.16 times as high as wide, inside the free area. An
  // area of 100 by 200 gives 100 by 116; one of 100 by 100 gives 87 by 100.
  box.size = h > 1.16f * w ? platform::Size(w, 1.16f * w) : platform::Size(0.87f * h, h);
  auto* frame = add_node(this, GameMessageBox::create(box, false, platform::Color4F(kBoxColour)), ss_fit, box, true);
  if (!frame) return false;
  frame->setName("box");
  // The contents take the trimmed box, so this must come after its size is settled.
  if (!add_box_contents(box)) return false;

  auto* planet = add_sprite(this, "planet4.png", ss_fit, node_area(this, 0.7f, 0.07f, 0.3f, 0.1f), true);
  auto* green = add_sprite(this, "green_planet.png", ss_fit, node_area(this, 0.18f, 0.14f, 0.53f, 0.4f), true);
  if (!planet || !green) return false;
  planet->setName("planet4");
  green->setName("green_planet");
  return true;
}

bool AboutScene::add_box_contents(const node_area& box) {
  const platform::Vec2& c = box.position;
  const platform::Size& s = box.size;
  const char* title_frame = ge_cur_locale == GE_LOCALE_RU ? "ru_title.png" : "en_title.png";
  auto* title = add_sprite(this, title_frame, ss_fit,
                           area_at(this, {c.x, c.y + 0.4f * s.height}, {0.88f * s.width, 0.12f * s.height}, {0.5f, 0.5f}),
                           true);
  if (!title) return false;
  title->setName("title");
  title->setColor(darkened_deep_colour());

  node_area rules_area =
      area_at(this, {c.x, c.y + 0.026f * s.height}, {0.9f * s.width, 0.6f * s.height}, {0.5f, 0.5f});
  auto* rules = add_label(this, localized_utf8(GE_STR_GAME_RULES), 0, Color4B::WHITE, rules_area,
                          platform::TextAlignment::Left, 12);
  if (!rules) return false;
  rules->setName("rules");

  platform::Rect r = rules_area.covered_rect();
  // The right edge shared by the maker's line and the link, both anchored at x = 1. It lies at 94%
  // of the rules area's width: 94 for an area from 0 to 100.
  float right = r.getMidX() + 0.44f * r.size.width;
  auto* maker = add_label(this, kMakerName, 0, Color4B::BLACK,
                          area_at(this, {right, r.getMinY() + 0.1f * r.size.height},
                                  {0.5f * r.size.width, 0.08f * r.size.height}, {1, 0}),
                          platform::TextAlignment::Right, 1);
  if (!maker) return false;
  maker->setName("maker");

  link_label = add_label(this, maker_site_shown(), 0, kLinkColour,
                         area_at(this, {right, r.getMinY() + 0.05f * r.size.height},
                                 {0.5f * r.size.width, 0.07f * r.size.height}, {1, 0.5f}),
                         platform::TextAlignment::Right, 1);
  if (!link_label) return false;
  link_label->setName("link");
  // The scale is taken before set_label_line touches the label, and update_locale passes the same
  // value again, so each new address is fitted from the original scale and not from the last
  // result.
  link_scale = link_label->getScale();
  link_width = 0.5f * r.size.width;
  set_label_line(link_label, maker_site_shown(), link_scale, link_width);
  // The address is looked up at the press, not captured here, so the link follows a later change
  // of language.
  make_one_state_text_button(link_label, kLinkPressedColour, [] { platform::Device::openURL(maker_site()); },
                             kPressedSound, [](const platform::Rect& box_of_link) {
                               // Doubles the touch height round the same middle, as the line is
                               // thin: a link from y 100 to 120 answers from 90 to 130.
                               return platform::Rect(box_of_link.origin.x,
                                                     box_of_link.origin.y - 0.5f * box_of_link.size.height,
                                                     box_of_link.size.width, 2 * box_of_link.size.height);
                             });
  return true;
}

void AboutScene::update_locale() {
  header_label->setString(localized_utf8(GE_STR_ABOUT));
  set_label_line(link_label, maker_site_shown(), link_scale, link_width);
}

void AboutScene::onBecameRunningScene() {
  GameScene::onBecameRunningScene();
  // The listener is tied to this scene, so it is installed only while the scene runs;
  // onStopRunningScene takes it away again, in the reverse order.
  install_notice_listener(this);
  unlock_if_all_scenes_visited();
}

void AboutScene::onStopRunningScene() {
  remove_notice_listener();
  GameScene::onStopRunningScene();
}
