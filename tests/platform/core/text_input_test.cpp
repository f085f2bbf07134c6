// Typed text and the node that takes a touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/director_fixture.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/events/touch_listener.h"

namespace platform::testing {
namespace {

// Records who hears typed text: each listener made by typing() appends its name and the text to
// the shared list, so one comparison checks both the receiver and the order.
class TextInput : public DirectorTest {
 protected:
  EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

  KeyboardListener* typing(const std::string& name, Node* node) {
    auto* listener = KeyboardListener::create();
    // The name is copied into the handler, because the handler runs after typing() has returned.
    listener->onTextInput = [this, name](const std::string& text) { heard.push_back(name + " " + text); };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
  }

  std::vector<std::string> heard;
};

// Text goes to one listener only. The pad hears it while it is in the scene, even when hidden, and
// the scene's own listener gets "b" once the pad is gone.
TEST_F(TextInput, GoesToTheFrontMostListenerThatTakesText) {
  typing("scene", scene());
  Node* pad = addNode();
  typing("pad", pad);
  auto* keysOnly = KeyboardListener::create();  // in front, but takes no text
  keysOnly->onKeyReleased = [](KeyCode) {};
  dispatcher()->addEventListenerWithSceneGraphPriority(keysOnly, addNode());

  dispatcher()->injectTextInput("ж");
  pad->setVisible(false);  // listeners decide about visibility, as for keys
  dispatcher()->injectTextInput("a");
  pad->removeFromParent();
  dispatcher()->injectTextInput("b");
  EXPECT_EQ(heard, (std::vector<std::string>{"pad ж", "pad a", "scene b"}));
}

// Each case types "a" with the overlay in front of the pad and "b" after the overlay is removed. A
// blocking overlay therefore leaves only "pad b", while one that neither handles text nor swallows
// keys leaves both.
TEST_F(TextInput, AModalOverlayInFrontSwallowsIt) {
  struct Case {
    const char* name;
    bool empty_handler;
    bool swallows_keys;
    std::vector<std::string> heard;
  } cases[] = {
      {"an empty handler", true, false, {"pad b"}},
      {"a listener that swallows keys", false, true, {"pad b"}},
      {"a listener for keys only lets it pass", false, false, {"pad a", "pad b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture and would otherwise carry the previous case's entries along.
    heard.clear();
    Node* pad = addNode();
    typing("pad", pad);
    Node* overlay = addNode();
    auto* modal = KeyboardListener::create();
    modal->setSwallowKeys(c.swallows_keys);
    if (c.empty_handler) modal->onTextInput = [](const std::string&) {};
    dispatcher()->addEventListenerWithSceneGraphPriority(modal, overlay);
    dispatcher()->injectTextInput("a");
    overlay->removeFromParent();
    dispatcher()->injectTextInput("b");
    EXPECT_EQ(heard, c.heard);
    // Leaves no pad listener behind for the next case.
    pad->removeFromParent();
  }
}

TEST_F(TextInput, BackspaceAndEnterAreKeysOfTheirOwn) {
  EXPECT_NE(kKeyBackspace, kKeyBack);
  EXPECT_NE(kKeyEnter, kKeyBack);
  EXPECT_NE(kKeyEnter, kKeyBackspace);
}

class TouchTaker : public DirectorTest {
 protected:
  EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
  // Attaches a touch listener whose answer is fixed: claims is what it returns when a touch
  // begins, and swallows is set apart from that, so a test can combine the two freely.
  void listen(Node* node, bool claims, bool swallows) {
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(swallows);
    listener->onTouchBegan = [claims](Touch*) { return claims; };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  }
};

// The node returned is the first from the front whose listener claims the touch. Swallowing does
// not decide it: front swallows but claims nothing, and middle is returned although it does not
// swallow.
TEST_F(TouchTaker, IsTheFrontMostClaimer) {
  Node* back = addNode();
  Node* middle = addNode();
  Node* front = addNode();
  listen(back, true, true);
  listen(middle, true, false);
  listen(front, false, true);  // asked first, claims nothing
  EXPECT_EQ(dispatcher()->injectTouchBegan({1, 1}), middle);
  // Ends the first touch before another one begins at the same point.
  dispatcher()->injectTouchEnded({1, 1});
  EXPECT_EQ(dispatcher()->getListenersForNode(middle).size(), 1u);
  EXPECT_TRUE(dispatcher()->getListenersForNode(scene()).empty());

  dispatcher()->removeEventListenersForNode(middle);
  dispatcher()->removeEventListenersForNode(back);
  // Front still listens but declines, so there is no taker.
  EXPECT_EQ(dispatcher()->injectTouchBegan({1, 1}), nullptr);
}

}  // namespace
}  // namespace platform::testing
