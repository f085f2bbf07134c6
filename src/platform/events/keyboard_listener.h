#pragma once
// A keyboard listener: every running one hears every key, front-most node
// first.
#include <functional>

#include "platform/events/event_listener.h"
#include "platform/events/key_code.h"

namespace platform {

class KeyboardListener : public EventListener {
 public:
  static KeyboardListener* create();  // autoreleased
  KeyboardListener() : EventListener(Type::Keyboard) {}

  std::function<void(KeyCode key)> onKeyPressed;
  std::function<void(KeyCode key)> onKeyReleased;
};

}  // namespace platform
