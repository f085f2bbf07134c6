#pragma once
// The corner bar of the bonus, settings, about and other-games screens: a
// silver end piece in each top corner, the back button in the left one
// (a bounce button whose hit area is three times its size, so a thumb finds
// it; it leaves through the scene manager's SwitchSceneBack) and the
// screen's own icon, at its neutral hue, in the right one.
//
//   scene_top_panel panel;
//   if (!add_scene_top_panel(this, {"rocket.png", 0.48f, 0.48f}, panel)) return false;
//   add_scene_header(this, panel, text, 0.04f);
//
// Names: "top_left", "top_right", "back" (the circle), "back/arrow",
// "scene_icon", "header".
#include <string>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "ui/sprite_with_hue.h"

namespace platform {
class Node;
}

// The icon of the right corner circle: its frame and its size as fractions
// of the circle, centred at (0.51, 0.5).
struct scene_icon {
  std::string frame;
  float w, h;
};

struct scene_top_panel {
  platform::Sprite* left = nullptr;
  platform::Sprite* right = nullptr;
  platform::Sprite* back_circle = nullptr;
  SpriteWithHue* icon = nullptr;
};

// False (logged by the engine) when a picture is missing.
bool add_scene_top_panel(platform::Node* scene, const scene_icon& icon, scene_top_panel& panel);

// The screen's title: font 1, white, centred, one line, in the area
// (0.5, y, 0.5, h) of the scene with y at the left end piece's bottom plus
// 0.56 of its height, made smaller when it would reach the end pieces. Null
// when the font is missing.
platform::Label* add_scene_header(platform::Node* scene, const scene_top_panel& panel, const std::string& text,
                                  float h);
