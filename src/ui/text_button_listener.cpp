/*
 * Makes a label act as a link that claims a touch, swaps its colour and runs an action on release.
 * init keeps the label and hooks up three touch callbacks; on_touch_began saves the colour that a
 * release or a cancelled touch puts back.
 */
#include "ui/text_button_listener.h"

#include "platform/base/create.h"
#include "ui/button_listener.h"

using platform::Touch;

TextButtonListener* TextButtonListener::create_listener(platform::Label* label, const platform::Color4B& pressed_colour,
                                                        bool keep_pressed, Action on_click, HitRect hit_rect) {
  return platform::createAndInit<TextButtonListener>(label, pressed_colour, keep_pressed, std::move(on_click),
                                                     std::move(hit_rect));
}

TextButtonListener::~TextButtonListener() = default;

bool TextButtonListener::init(platform::Label* label_, const platform::Color4B& pressed_colour_, bool keep_pressed_,
                              Action on_click_, HitRect hit_rect_) {
  if (!TouchListener::init() || !label_) return false;
  label = label_;
  normal_colour = label_->getColor();
  saved_colour = normal_colour;
  pressed_colour = pressed_colour_.rgb();
  keep_pressed = keep_pressed_;
  on_click = std::move(on_click_);
  hit_rect = std::move(hit_rect_);
  setSwallowTouches(true);
  onTouchBegan = [this](Touch* touch) { return on_touch_began(touch); };
  onTouchEnded = [this](Touch* touch) { on_touch_ended(touch); };
  onTouchCancelled = [this](Touch*) { label->setColor(saved_colour); };
  return true;
}

bool TextButtonListener::is_my_touch(const Touch* touch) const {
  return label->isVisible() && touch_hits_node(*label, *touch, hit_rect);
}

bool TextButtonListener::on_touch_began(Touch* touch) {
  if (!is_my_touch(touch)) return false;
  saved_colour = label->getColor();
  // With keep_pressed, completed taps alternate: for a white link with yellow as its pressed
  // colour, the first tap leaves it yellow and the second white.
  label->setColor(saved_colour == pressed_colour ? normal_colour : pressed_colour);
  return true;
}

void TextButtonListener::on_touch_ended(Touch* touch) {
  bool hit = is_my_touch(touch);
  if (!keep_pressed || !hit) label->setColor(saved_colour);
  // Runs after the colour is settled, so a colour set by the action is not overwritten. An empty
  // action is skipped, since calling an empty std::function throws.
  if (hit && on_click) on_click();
}
