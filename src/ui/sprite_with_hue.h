#pragma once
// Sprites that recolour their picture in a shader of their own: the hue is
// turned by `hue` radians about the grey axis, the colour scaled by `coeff`,
// and the node's displayed opacity applied to colour and alpha alike (the
// pictures are premultiplied). The node's colour property has no effect.
//
// Two kinds: SpriteWithHue over the plain sprite, NinePatchWithHue over the
// nine-patch. Both start untinted (hue 0, coeff 1). Set the two members and
// call updateColorMatrix(), or use a colour design's values:
//
//   auto* key = SpriteWithHue::create("btn_bkg.png");
//   set_design_tint(key, current_design());  // message_box_colours.h
//
// All of them share the program "hue_program" of the program cache, built
// on first use; each node has a program state of its own, so two nodes of
// one picture can show different hues. Opacity changes (fades, cascading
// parents) recompute the uniforms through the colour hook.
#include <string>
#include <type_traits>

#include "platform/render/program.h"
#include "platform/render/program_state.h"
#include "platform/scene/nine_patch.h"
#include "platform/scene/sprite.h"

template <class Base>
class SpriteWithHueTmpl : public Base {
 public:
  static constexpr bool kIsNinePatch = std::is_base_of_v<platform::NinePatch, Base>;

  float hue = 0;                  // radians
  float color_matrix[3][3] = {};  // as last computed by updateColorMatrix
  float coeff = 1;                // brightness after the turn

  // From a frame of the loaded sheets (a nine-patch with empty cap insets);
  // autoreleased, nullptr when the frame is missing.
  static SpriteWithHueTmpl* create(const std::string& frameName);
  // Plain sprites only; nullptr for no frame.
  // (The constraint is spelt out, not kIsNinePatch: clang 14 matches the
  // out-of-line definition only then.)
  static SpriteWithHueTmpl* createWithSpriteFrame(platform::SpriteFrame* frame)
    requires(!std::is_base_of_v<platform::NinePatch, Base>);

  // Every other initialisation of the base ends here.
  using Base::initWithTexture;
  bool initWithTexture(platform::Texture* texture, const platform::Rect& rect, bool rotated) override;

  // Takes (or builds) the shared program and gives this node its own state.
  void initShader();
  // Matrix from hue and displayed opacity; u_hue and u_coeff of the state.
  void updateColorMatrix();
  // u_alpha from the displayed opacity.
  void updateAlpha();
  // Uploads color_matrix to u_hue just before this node draws.
  void hueUniformCallback(platform::Program& program, const platform::Uniform& uniform);

 protected:
  void updateColor() override;
};

using SpriteWithHue = SpriteWithHueTmpl<platform::Sprite>;
using NinePatchWithHue = SpriteWithHueTmpl<platform::NinePatch>;

extern template class SpriteWithHueTmpl<platform::Sprite>;
extern template class SpriteWithHueTmpl<platform::NinePatch>;

// The design's hue and coefficient, then updateColorMatrix(): 0 violet
// (4.3, 0.8), 1 pink (5.6, 0.8), 2 green (1.8, 0.6), 3 blue (3.06, 0.7),
// 4 the untinted picture (0, 1); above 4 (0, 0.8). A null node is ignored.
void set_design_tint(SpriteWithHue* node, unsigned design);
void set_design_tint(NinePatchWithHue* node, unsigned design);
