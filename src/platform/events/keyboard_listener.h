#pragma once
// A keyboard listener: keys pressed and released, and typed text.
// It gives keys no meaning; the game decides what a key does.
//
// A keyboard listener. Running listeners hear keys front-most node first.
//
// By default every one hears every key. With swallowing on, a listener
// takes the keys it hears, pressed and released alike: the listeners behind
// it do not hear them. That holds also when its handler removes it (a
// dialog closed by the back key still keeps the key from the scene).
//
// Typed text (UTF-8, as the keyboard gives it) goes to one listener only:
// the front-most running one that has onTextInput. A swallowing listener in
// front of it takes the text too, handler or not; an overlay that lets keys
// pass keeps text from what is behind it with an empty onTextInput.
//
// Without swallowing, a listener may still take single keys: after its
// handler has run, a key for which takesKey answers true goes no further
// (asked for the press and the release alike; the answer may change
// between them, so a listener that took a press should take its release).
#include <functional>
#include <string>

#include "platform/events/event_listener.h"
#include "platform/events/key_code.h"

namespace platform {

class KeyboardListener : public EventListener {
 public:
  static KeyboardListener* create();  // autoreleased
  KeyboardListener() : EventListener(Type::Keyboard) {}

  void setSwallowKeys(bool swallow) { swallow_keys_ = swallow; }
  bool isSwallowKeys() const { return swallow_keys_; }

  std::function<void(KeyCode key)> onKeyPressed;
  std::function<void(KeyCode key)> onKeyReleased;
  std::function<void(const std::string& text)> onTextInput;
  std::function<bool(KeyCode key)> takesKey;

 private:
  bool swallow_keys_ = false;
};

}  // namespace platform
