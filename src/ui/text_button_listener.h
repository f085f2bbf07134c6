#pragma once
// The touch listener of a text link.
//
// Touch-down inside the label's bounding box (or the rectangle hit_rect
// makes of it), while the label and its direct parent are visible, claims
// the touch and flips the label's colour: to the pressed colour, or back to
// the normal one (its colour at set-up) when it already shows the pressed
// colour. Lifting the finger restores the colour it had before, unless
// keep_pressed is set and the finger is still on the link; lifting it on
// the link runs the action. A cancelled touch restores the colour.
//
// make_one_state_text_button (buttons.h) creates, wires and registers it.
#include <functional>

#include "platform/base/color.h"
#include "platform/base/rect.h"
#include "platform/base/ref_ptr.h"
#include "platform/events/touch_listener.h"
#include "platform/scene/label.h"

class TextButtonListener : public platform::TouchListener {
 public:
  using Action = std::function<void()>;
  using HitRect = std::function<platform::Rect(const platform::Rect&)>;

  // Autoreleased and not registered yet; null when the set-up fails.
  static TextButtonListener* create_listener(platform::Label* label, const platform::Color4B& pressed_colour,
                                             bool keep_pressed, Action on_click, HitRect hit_rect = {});
  ~TextButtonListener() override;

  using platform::TouchListener::init;
  bool init(platform::Label* label, const platform::Color4B& pressed_colour, bool keep_pressed, Action on_click,
            HitRect hit_rect);

  bool is_my_touch(const platform::Touch* touch) const;

 private:
  bool on_touch_began(platform::Touch* touch);
  void on_touch_ended(platform::Touch* touch);

  platform::RefPtr<platform::Label> label;
  platform::Color3B saved_colour;
  platform::Color3B normal_colour;
  platform::Color3B pressed_colour;
  Action on_click;
  HitRect hit_rect;
  bool keep_pressed = false;
};
