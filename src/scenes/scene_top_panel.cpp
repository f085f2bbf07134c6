/*
 * Builds the shared top bar of several screens and a header that fits between its ends.
 * add_scene_top_panel() fills the caller's struct step by step and stops at the first missing
 * picture, so the struct is complete only after it returns true. add_scene_header() reads both
 * corner pieces from it without a check and must come second.
 */
#include "scenes/scene_top_panel.h"

#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "platform/scene/node.h"
#include "ui/add_nodes.h"
#include "ui/buttons.h"
#include "ui/label_fit.h"

namespace {

constexpr unsigned kPressedSound = 1;
constexpr float kHeaderRoom = 0.92f;  // of the gap between the corner pieces

// The anchor is the top outer corner, so the piece hangs from the scene's top edge and grows
// inwards.
platform::Sprite* add_corner(platform::Node* scene, float x, float anchor_x, const char* name) {
  auto* corner = add_sprite(scene, "ps_top_panel_right.png", ss_fit, node_area(scene, x, 1.0f, 0.3f, 0.12f, anchor_x, 1),
                            true);
  if (corner) corner->setName(name);
  return corner;
}

platform::Sprite* add_circle(platform::Node* corner, float x, const char* name) {
  auto* circle = add_sprite(corner, "top_panel_small_circle.png", ss_fit, node_area(corner, x, 0.11f, 0.7f, 0.7f), true);
  if (circle) circle->setName(name);
  return circle;
}

// Three times the box about the same centre.
platform::Rect tripled(const platform::Rect& r) {
  return {r.origin.x - r.size.width, r.origin.y - r.size.height, 3 * r.size.width, 3 * r.size.height};
}

}  // namespace

bool add_scene_top_panel(platform::Node* scene, const scene_icon& icon, scene_top_panel& panel) {
  // Both pieces reach 1 % of the scene's width past its side edges.
  panel.left = add_corner(scene, -0.01f, 0, "top_left");
  panel.right = add_corner(scene, 1.01f, 1, "top_right");
  if (!panel.left || !panel.right) return false;
  // One picture serves both corners, so the right piece is mirrored; the circles' places, 0.39 and
  // 0.61, mirror each other too.
  panel.right->setFlippedX(true);

  panel.back_circle = add_circle(panel.left, 0.39f, "back");
  if (!panel.back_circle) return false;
  auto* arrow = add_sprite(panel.back_circle, "back_btn.png", ss_fit, node_area(panel.back_circle, 0.48f, 0.5f, 0.5f, 0.5f),
                           true);
  if (!arrow) return false;
  arrow->setName("arrow");
  arrow->setColor(platform::Color3B::WHITE);
  // The scene manager is looked up at the press, so the handler holds no pointer; `tripled`
  // enlarges the hit area and not the picture.
  make_one_state_increasing_button(
      panel.back_circle,
      [] {
        if (GameSceneManager* scenes = get_scene_manager()) scenes->SwitchSceneBack();
      },
      kPressedSound, false, {}, tripled);

  platform::Sprite* icon_circle = add_circle(panel.right, 0.61f, "icon_circle");
  if (!icon_circle) return false;
  panel.icon = add_hue_sprite(icon_circle, icon.frame, node_area(icon_circle, 0.51f, 0.5f, icon.w, icon.h), true);
  if (!panel.icon) return false;
  panel.icon->setName("scene_icon");
  return true;
}

platform::Label* add_scene_header(platform::Node* scene, const scene_top_panel& panel, const std::string& text,
                                  float h) {
  platform::Rect box = panel.left->getBoundingBox();
  // Converted to a fraction of the scene, as node_area expects: in a scene 1000 high, a piece 120
  // high has its bottom at 880, which gives (880 + 67.2) / 1000 = 0.947.
  float y = (box.getMinY() + 0.56f * box.size.height) / scene->getContentSize().height;
  auto* header = add_label(scene, text, 1, platform::Color4B::WHITE, node_area(scene, 0.5f, y, 0.5f, h),
                           platform::TextAlignment::Center, 1);
  if (!header) return nullptr;
  header->setName("header");
  // On a tall screen the corner pieces narrow the gap below half the width,
  // and white text over their white ends cannot be read: a long title shrinks.
  float room = kHeaderRoom * (panel.right->getBoundingBox().getMinX() - box.getMaxX());
  set_label_line(header, text, header->getScale(), room);
  return header;
}
