/*
 * Recomputes a node's displayed colour and opacity from its own value and the one its parent
 * passes down. A setter stores the real value, then picks the parent's displayed value if the
 * parent cascades, or white or 255 if not. The matching updateDisplayed method multiplies the two,
 * calls updateColor() and goes on to the children while this node cascades.
 */
#include "platform/scene/node.h"

namespace platform {

namespace {

// Rounds down: 128 with 128 gives 64. 255 leaves the other value unchanged, so it serves as the
// neutral parent value.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(a) * b / 255);
}

}  // namespace

void Node::setColor(const Color3B& color) {
  real_color_ = color;
  bool inherit = parent_ && parent_->cascade_color_;
  updateDisplayedColor(inherit ? parent_->displayed_color_ : Color3B::WHITE);
}

void Node::setOpacity(std::uint8_t opacity) {
  real_opacity_ = opacity;
  bool inherit = parent_ && parent_->cascade_opacity_;
  updateDisplayedOpacity(inherit ? parent_->displayed_opacity_ : 255);
}

void Node::updateDisplayedColor(const Color3B& parent) {
  displayed_color_ = {multiply(real_color_.r, parent.r), multiply(real_color_.g, parent.g),
                      multiply(real_color_.b, parent.b)};
  updateColor();
  if (cascade_color_) cascadeColorToChildren();
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
  displayed_opacity_ = multiply(real_opacity_, parentOpacity);
  updateColor();
  if (cascade_opacity_) cascadeOpacityToChildren();
}

void Node::cascadeColorToChildren() {
  // Also runs just after cascading was switched off; passing white then makes the children drop
  // what they inherited.
  Color3B passed = cascade_color_ ? displayed_color_ : Color3B::WHITE;
  for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::cascadeOpacityToChildren() {
  std::uint8_t passed = cascade_opacity_ ? displayed_opacity_ : 255;
  for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascade_color_ == enabled) return;
  cascade_color_ = enabled;
  cascadeColorToChildren();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascade_opacity_ == enabled) return;
  cascade_opacity_ = enabled;
  cascadeOpacityToChildren();
}

}  // namespace platform
