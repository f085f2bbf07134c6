/*
 * Creates labels, sprites and nine-patches and hands them to add_node for placing, with whatever
 * adjustment each kind needs around that call. Sprites go straight through. Labels look up their
 * font first and get their final scale after placing, while nine-patches receive their insets and
 * size before it.
 */
#include "ui/add_nodes.h"

#include <algorithm>
#include <type_traits>

#include "managers/game_font_manager.h"
#include "base/registry.h"

namespace {

platform::Label* make_label(const font_descriptor& font, const std::string& text, platform::TextAlignment alignment) {
  if (font.is_ttf) {
    return platform::Label::createWithTTF(text, font.file, static_cast<float>(font.size), platform::Size::zero(),
                                          alignment, platform::VerticalTextAlignment::Center);
  }
  // No size is passed for a bitmap font; font.size still matters there, because add_label derives
  // the scale from it.
  return platform::Label::createWithBitmapFont(font.file, text, alignment, 0);
}

}  // namespace

platform::Label* add_label(platform::Node* parent, const std::string& text, int font_id,
                           const platform::Color4B& colour, const node_area& area, platform::TextAlignment alignment,
                           unsigned lines) {
  GameFontManager* fonts = get_font_manager();
  if (!fonts) {
    game_log("add_label: there is no font manager yet");
    return nullptr;
  }
  font_descriptor font = fonts->get_font_descriptor(font_id);
  // The size is a divisor below, so a font without a positive one is turned away before a label is
  // made.
  if (font.file.empty() || font.size <= 0) return nullptr;
  platform::Label* label = make_label(font, text, alignment);
  if (!label) return nullptr;
  label->setContentSize(area.size);
  if (!add_node(parent, label, ss_fit, area, true)) return nullptr;
  // An area 300 x 60 with font size 40 gives scale 1.5 for one line and 0.75 for two. The wrap
  // width is set in unscaled units, so it is divided by the scale: 200 and 400, both 300 on
  // screen. This runs after add_node so that this scale is the one that stays.
  float scale = area.size.height / static_cast<float>(font.size) / static_cast<float>(std::max(lines, 1u));
  label->setScale(scale);
  // An area without height has nothing to wrap in.
  if (scale > 0) label->setDimensions(area.size.width / scale, 0);
  label->setColor(colour.rgb());
  label->setAlignment(alignment);
  return label;
}

platform::Sprite* add_sprite(platform::Node* parent, const std::string& frame_name, int scale_type,
                             const node_area& area, bool visible) {
  return add_node(parent, platform::Sprite::createWithSpriteFrameName(frame_name), scale_type, area, visible);
}

platform::Sprite* add_sprite_file(platform::Node* parent, const std::string& image_file, int scale_type,
                                  const node_area& area) {
  return add_node(parent, platform::Sprite::create(image_file), scale_type, area, true);
}

SpriteWithHue* add_hue_sprite(platform::Node* parent, const std::string& frame_name, const node_area& area,
                              bool visible, int scale_type) {
  return add_node(parent, SpriteWithHue::create(frame_name), scale_type, area, visible);
}

platform::Rect nine_patch_cap_insets(const platform::Size& frame, float fx, float fy) {
  if (fx == 0 && fy == 0) return platform::Rect::zero();
  float ix, iy;
  if (fy == 0) {
    ix = iy = fx * std::min(frame.width, frame.height);
  } else {
    ix = fx * frame.width;
    iy = fy * frame.height;
  }
  return platform::Rect(ix, iy, frame.width - 2 * ix, frame.height - 2 * iy);
}

template <class NinePatchKind>
NinePatchKind* add_nine_patch(platform::Node* parent, const std::string& frame_name, int scale_type,
                              const node_area& area, bool visible, float inset_x, float inset_y) {
  NinePatchKind* patch = NinePatchKind::create(frame_name);
  if (!patch) return nullptr;
  // The insets are measured on the frame's own rectangle, not on the area, so the same fractions
  // suit any target size.
  patch->setCapInsets(nine_patch_cap_insets(patch->getSpriteFrame()->getRect().size, inset_x, inset_y));
  patch->setContentSize(area.size);
  // Decided at compile time; the hue kind keeps the caller's scale_type.
  if constexpr (std::is_same_v<NinePatchKind, platform::NinePatch>) scale_type = ss_stretch;
  return add_node(parent, patch, scale_type, area, visible);
}

// The template's body is visible only in this file, so other files can link just the kinds
// instantiated here. A further kind needs its own line here.
template platform::NinePatch* add_nine_patch<platform::NinePatch>(platform::Node*, const std::string&, int,
                                                                  const node_area&, bool, float, float);
template NinePatchWithHue* add_nine_patch<NinePatchWithHue>(platform::Node*, const std::string&, int, const node_area&,
                                                            bool, float, float);
