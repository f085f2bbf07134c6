/*
 * Builds a dark full-screen layer that keeps input from the scene below. init() sets the size,
 * backdrop and listeners, addLine() places text relative to that size, and coverRunningScene()
 * puts the layer on screen. init() must therefore come before addLine().
 */
#include "plugins/local/modal_layer.h"

#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/events/touch_listener.h"
#include "platform/runtime/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"

namespace plugins {

bool ModalLayer::init() {
  auto* director = platform::Director::getInstance();
  platform::Size size = director->getWinSize();
  setContentSize(size);
  auto* backdrop = platform::DrawNode::create();
  backdrop->drawSolidRect({0, 0}, {size.width, size.height}, platform::Color4F(0.02f, 0.03f, 0.08f, 0.94f));
  addChild(backdrop);

  auto* touches = platform::TouchListener::create();
  touches->setSwallowTouches(true);
  // Returning true claims the touch, which is what brings its end to onTouchEnded below.
  touches->onTouchBegan = [](platform::Touch*) { return true; };
  touches->onTouchEnded = [this](platform::Touch*) {
    // The handler is looked up at tap time, so it may be set after init() or left empty.
    if (onTap) onTap();
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

  auto* keys = platform::KeyboardListener::create();
  keys->setSwallowKeys(true);  // the scene below must not act on the back key too
  keys->onKeyReleased = [this](platform::KeyCode key) {
    // Other keys are swallowed as well, but have no effect.
    if (key == platform::kKeyBack && onBack) onBack();
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  return true;
}

bool ModalLayer::coverRunningScene() {
  platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
  if (!scene) return false;
  scene->addChild(this, kZOrder);
  return true;
}

platform::Label* ModalLayer::addLine(const std::string& text, float y, float height) {
  const platform::Size& size = getContentSize();
  auto* label = platform::Label::createWithBitmapFont(kFont, text, platform::TextAlignment::Center);
  if (!label) return nullptr;
  // Fit the line's height, and its width when the text is long.
  float scale = label->getLineHeight() > 0 ? size.height * height / label->getLineHeight() : 1;
  float width = label->getContentSize().width * scale;
  // The scale is reduced in proportion: on a layer 1000 wide, a line that would be 1200 wide is
  // scaled by 900 / 1200 = 0.75 and ends up 900 wide.
  if (width > size.width * 0.9f) scale *= size.width * 0.9f / width;
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(size.width / 2, size.height * y);
  label->setScale(scale);
  addChild(label);
  return label;
}

}  // namespace plugins
