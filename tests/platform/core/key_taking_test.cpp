// Listeners that take single keys and let the others pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director_fixture.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"

namespace platform::testing {
namespace {

// Gathers what all listeners of a test hear in one list, so that the order between them can be
// compared.
class KeyTaking : public DirectorTest {
 protected:
  EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

  // The swallow flag is left at its default, which lets keys pass, so only a takesKey answer can
  // stop a key here.
  KeyboardListener* listen(const std::string& name, Node* node) {
    auto* listener = KeyboardListener::create();
    listener->onKeyPressed = [this, name](KeyCode key) { heard.push_back(name + " pressed " + std::to_string(key)); };
    listener->onKeyReleased = [this, name](KeyCode key) {
      heard.push_back(name + " released " + std::to_string(key));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
  }

  // The press and the release are dispatched separately, and each is taken or passed on by its own
  // answer.
  void press_and_release(KeyCode key) {
    dispatcher()->injectKeyPressed(key);
    dispatcher()->injectKeyReleased(key);
  }

  std::vector<std::string> heard;
};

TEST_F(KeyTaking, OnlyTheKeysItAnswersForStopAtTheListener) {
  listen("scene", scene());
  KeyboardListener* front = listen("strip", addNode());
  bool taking = true;
  // The flag is captured by reference, so the test can change the answer between keys without
  // setting a new function. The strip's own handlers run whatever the answer is; it decides only
  // whether the scene behind hears the key. That is why 67 stops at the strip at first and reaches
  // the scene once the flag is false.
  front->takesKey = [&taking](KeyCode key) { return taking && key == kKeyBackspace; };

  press_and_release(kKeyBackspace);
  press_and_release(kKeyBack);
  taking = false;  // the answer is asked after each handler, press and release alike
  press_and_release(kKeyBackspace);
  EXPECT_EQ(heard, (std::vector<std::string>{"strip pressed 67", "strip released 67", "strip pressed 6",
                                             "scene pressed 6", "strip released 6", "scene released 6",
                                             "strip pressed 67", "scene pressed 67", "strip released 67",
                                             "scene released 67"}));
}

// The flag starts as false and only the handler sets it. Were the answer asked before the handler,
// the key would pass on and the scene would add a second entry.
TEST_F(KeyTaking, TheAnswerIsAskedAfterTheHandlerHasRun) {
  listen("scene", scene());
  KeyboardListener* front = listen("strip", addNode());
  bool taking = false;
  front->onKeyPressed = [&](KeyCode) {
    heard.push_back("strip decides");
    taking = true;
  };
  front->takesKey = [&taking](KeyCode) { return taking; };
  dispatcher()->injectKeyPressed(kKeyBackspace);
  EXPECT_EQ(heard, (std::vector<std::string>{"strip decides"}));
}

}  // namespace
}  // namespace platform::testing
