#pragma once
// A one-by-one touch listener: claim a touch, then see its moves and end.
// No gestures; listeners build those themselves.
//
// onTouchBegan decides: true claims the touch, and moved, ended and
// cancelled of that touch then come to this listener. With swallowing on, a
// claimed touch is not offered to the listeners behind. An empty
// onTouchBegan claims nothing.
#include <functional>

#include "platform/events/event_listener.h"
#include "platform/events/touch.h"

namespace platform {

class TouchListener : public EventListener {
 public:
  static TouchListener* create();  // autoreleased
  TouchListener() : EventListener(Type::Touch) {}
  virtual bool init() { return true; }

  void setSwallowTouches(bool swallow) { swallow_touches_ = swallow; }
  bool isSwallowTouches() const { return swallow_touches_; }

  std::function<bool(Touch* touch)> onTouchBegan;
  std::function<void(Touch* touch)> onTouchMoved;
  std::function<void(Touch* touch)> onTouchEnded;
  std::function<void(Touch* touch)> onTouchCancelled;

 private:
  bool swallow_touches_ = false;
};

}  // namespace platform
