/*
 * Draws sprites and nine-patches through a fragment shader that multiplies the texture's colour by
 * a matrix and a coefficient. initWithTexture installs the program state and runs the colour hook
 * once; after that, opacity changes arrive through updateColor and tint changes through
 * updateColorMatrix. The matrix stays in the node and is uploaded by a callback, while the
 * coefficient and alpha are stored in the state as floats.
 */
#include "ui/sprite_with_hue.h"

#include <GLES2/gl2.h>

#include <string>

#include "platform/render/program.h"
#include "platform/render/program_cache.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/scene/sprite_factory.h"
#include "ui/hue_matrix.h"

namespace {

// Follows the platform's fragment head (texture, coordinates, precision).
// extra_r, extra_g and extra_b are declared and left unused.
const char* const kHueFragmentShaderBody = R"(
uniform mat3 u_hue;
uniform float u_alpha;
uniform float u_coeff;
uniform float extra_r;
uniform float extra_g;
uniform float extra_b;
void main() {
  vec4 t = texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(u_coeff * (u_hue * t.rgb), t.a * u_alpha);
}
)";

constexpr const char* kHueProgramName = "hue_program";

platform::Program* hue_program() {
  auto& cache = platform::ProgramCache::instance();
  platform::Program* program = cache.find(kHueProgramName);
  if (!program) {
    program = cache.add(kHueProgramName, platform::Program::kStandardVertexShader,
                        std::string(platform::Program::kFragmentShaderHead) + kHueFragmentShaderBody);
  }
  return program;
}

}  // namespace

template <class Base>
SpriteWithHueTmpl<Base>* SpriteWithHueTmpl<Base>::create(const std::string& frameName) {
  // The choice has to be made at compile time, because createWithSpriteFrame is constrained away
  // for a nine-patch base.
  if constexpr (kIsNinePatch) {
    return platform::createSpriteWith<SpriteWithHueTmpl>(
        [&](SpriteWithHueTmpl& node) { return node.initWithSpriteFrameName(frameName, platform::Rect::zero()); });
  } else {
    return createWithSpriteFrame(platform::SpriteFrameCache::instance().getSpriteFrameByName(frameName));
  }
}

template <class Base>
SpriteWithHueTmpl<Base>* SpriteWithHueTmpl<Base>::createWithSpriteFrame(platform::SpriteFrame* frame)
  requires(!std::is_base_of_v<platform::NinePatch, Base>) {
  if (!frame) return nullptr;
  return platform::createSpriteWith<SpriteWithHueTmpl>(
      [&](SpriteWithHueTmpl& node) { return node.initWithSpriteFrame(frame); });
}

template <class Base>
bool SpriteWithHueTmpl<Base>::initWithTexture(platform::Texture* texture, const platform::Rect& rect, bool rotated) {
  if (!Base::initWithTexture(texture, rect, rotated)) return false;
  // Initialising again drops an earlier tint. The reset comes before initShader, whose updateColor
  // reads both values.
  coeff = 1.0f;
  hue = 0.0f;
  initShader();
  return true;
}

template <class Base>
void SpriteWithHueTmpl<Base>::initShader() {
  // The state must be in place before updateColor, which otherwise finds none and sets no
  // uniforms.
  this->setProgramState(platform::ProgramState::create(hue_program()));
  updateColor();
}

template <class Base>
void SpriteWithHueTmpl<Base>::updateColor() {
  Base::updateColor();
  updateColorMatrix();
  updateAlpha();
}

template <class Base>
void SpriteWithHueTmpl<Base>::updateColorMatrix() {
  hueMatrix(color_matrix, hue);
  // The opacity goes into the matrix because u_alpha multiplies only the alpha channel in the
  // shader. This follows hueMatrix on every update, so the factor is applied to a fresh matrix and
  // does not build up.
  premultiplyAlpha(color_matrix, this->getDisplayedOpacity() / 255.0f);
  platform::ProgramState* state = this->getProgramState();
  if (!state) return;  // colour hooks run before initShader too
  // Captures the node, not the nine values, so the upload reads color_matrix as it stands when the
  // callback runs.
  state->setUniformCallback("u_hue", [this](platform::Program& program, const platform::Uniform& uniform) {
    hueUniformCallback(program, uniform);
  });
  state->setUniformFloat("u_coeff", coeff);
}

template <class Base>
void SpriteWithHueTmpl<Base>::updateAlpha() {
  if (platform::ProgramState* state = this->getProgramState()) {
    state->setUniformFloat("u_alpha", this->getDisplayedOpacity() / 255.0f);
  }
}

template <class Base>
void SpriteWithHueTmpl<Base>::hueUniformCallback(platform::Program& program, const platform::Uniform& uniform) {
  (void)program;
  // A negative location means the program has no such active uniform. OpenGL ES 2.0 requires
  // GL_FALSE here, and GL then reads each color_matrix[i] as a column.
  if (uniform.location >= 0) glUniformMatrix3fv(uniform.location, 1, GL_FALSE, &color_matrix[0][0]);
}

// These supply the code that the header's extern template lines leave out of other translation
// units; another base would need both lines.
template class SpriteWithHueTmpl<platform::Sprite>;
template class SpriteWithHueTmpl<platform::NinePatch>;

namespace {

struct design_tint {
  float hue;
  float coeff;
};

design_tint tint_of(unsigned design) {
  static const design_tint kTints[] = {{4.3f, 0.8f}, {5.6f, 0.8f}, {1.8f, 0.6f}, {3.06f, 0.7f}, {0.0f, 1.0f}};
  // A negative design converted to unsigned becomes very large and also takes the fallback.
  return design < 5 ? kTints[design] : design_tint{0.0f, 0.8f};
}

template <class Node>
void apply_tint(Node* node, unsigned design) {
  if (!node) return;
  design_tint tint = tint_of(design);
  node->hue = tint.hue;
  node->coeff = tint.coeff;
  node->updateColorMatrix();
}

}  // namespace

void set_design_tint(SpriteWithHue* node, unsigned design) { apply_tint(node, design); }
void set_design_tint(NinePatchWithHue* node, unsigned design) { apply_tint(node, design); }
