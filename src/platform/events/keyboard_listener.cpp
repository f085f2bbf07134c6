/*
 * Creates keyboard listeners whose first reference is left to autorelease.
 */
#include "platform/events/keyboard_listener.h"

namespace platform {

KeyboardListener* KeyboardListener::create() {
  auto* listener = new KeyboardListener();
  listener->autorelease();
  return listener;
}

}  // namespace platform
