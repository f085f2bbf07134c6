#pragma once
// The creation functions every scene shares: make a node and put it into an
// area with add_node (see node_area.h). Each returns the placed node, or
// nullptr when the font, frame or file is missing (logged by the engine).
#include <string>

#include "platform/base/color.h"
#include "platform/scene/label.h"
#include "platform/scene/nine_patch.h"
#include "platform/scene/sprite.h"
#include "ui/node_area.h"
#include "ui/sprite_with_hue.h"

// A label of font `font_id` fitted so that `lines` lines fill the area's
// height; it wraps at the area's width on screen. Only the colour's RGB is
// used. 0 lines count as 1.
//
//   add_label(dialog, "OK", 1, platform::Color4B::WHITE, area, platform::TextAlignment::Center, 1);
platform::Label* add_label(platform::Node* parent, const std::string& text, int font_id,
                           const platform::Color4B& colour, const node_area& area, platform::TextAlignment alignment,
                           unsigned lines);

// A sprite of a frame of the loaded sheets.
platform::Sprite* add_sprite(platform::Node* parent, const std::string& frame_name, int scale_type,
                             const node_area& area, bool visible);
// A sprite of a whole image file (backgrounds); always visible.
platform::Sprite* add_sprite_file(platform::Node* parent, const std::string& image_file, int scale_type,
                                  const node_area& area);
// A hue-shifted sprite, untinted until the caller tints it.
SpriteWithHue* add_hue_sprite(platform::Node* parent, const std::string& frame_name, const node_area& area,
                              bool visible, int scale_type = ss_fit);

// The cap insets of a frame w × h pixels from two fractions: both 0 gives
// Rect::zero() (the engine's default thirds); only fy 0 gives fx × min(w, h)
// on all sides; otherwise fx × w left and right, fy × h top and bottom.
platform::Rect nine_patch_cap_insets(const platform::Size& frame, float fx, float fy);

// A nine-patch (platform::NinePatch or NinePatchWithHue) with those cap
// insets, its content size the area's, so it stretches by its centre and
// keeps its corners' pixel size. The plain kind is always added with
// ss_stretch.
//
//   auto* frame = add_nine_patch<NinePatchWithHue>(box, "yellow_border.png", ss_stretch, area, true, 0.48f, 0.47f);
template <class NinePatchKind = platform::NinePatch>
NinePatchKind* add_nine_patch(platform::Node* parent, const std::string& frame_name, int scale_type,
                              const node_area& area, bool visible, float inset_x, float inset_y);

extern template platform::NinePatch* add_nine_patch<platform::NinePatch>(platform::Node*, const std::string&, int,
                                                                         const node_area&, bool, float, float);
extern template NinePatchWithHue* add_nine_patch<NinePatchWithHue>(platform::Node*, const std::string&, int,
                                                                   const node_area&, bool, float, float);
