/*
 * Sends touches and keys through the dispatcher and checks which scene-bound listeners hear them,
 * and in what order. The helpers hang recording listeners on nodes; the tests inject events and
 * compare the one log that the listeners of a test share, so each expected list fixes both the
 * callers and their order. Injected events are delivered before the inject call returns, which is
 * why most checks follow without a frame step. Several handlers change the scene or the listener
 * list while the dispatcher is still working on an event.
 */
#include "platform/events/event_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director_fixture.h"
#include "platform/events/keyboard_listener.h"
#include "platform/events/touch_listener.h"

namespace platform::testing {
namespace {

class Touches : public DirectorTest {
 protected:
  EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

  // A 100 × 100 square at (x, y) whose listener claims touches inside it
  // and notes every call as "<name> <phase>".
  TouchListener* button(const std::string& name, Node* node, bool swallow = true) {
    // The hit test below reads this size back, so the square that claims touches and the size of
    // the node cannot drift apart.
    node->setContentSize({100, 100});
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(swallow);
    // The call is logged before the hit test, so a listener that declines still leaves its "began"
    // in the log. The touch is converted to node space first, which makes the test follow the node
    // and its parents: for a node at (50, 50) a touch at (75, 75) becomes (25, 25), inside the 100
    // × 100 square.
    listener->onTouchBegan = [this, name, node](Touch* touch) {
      calls.push_back(name + " began");
      Vec2 local = node->convertToNodeSpace(touch->getLocation());
      return Rect(Vec2(), node->getContentSize()).containsPoint(local);
    };
    listener->onTouchMoved = [this, name](Touch*) { calls.push_back(name + " moved"); };
    // The x, cut to a whole number, shows that the end comes with its own position and not an
    // earlier one: began at 10, moved to 20, ended at 30 gives "ended 30".
    listener->onTouchEnded = [this, name](Touch* touch) {
      calls.push_back(name + " ended " + std::to_string(static_cast<int>(touch->getLocation().x)));
    };
    listener->onTouchCancelled = [this, name](Touch*) { calls.push_back(name + " cancelled"); };
    // Binding to the node takes the call order from the scene graph and lets the listener go when
    // its node goes.
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
  }

  std::vector<std::string> calls;
};

// A covers 0 to 100 and B 50 to 150 on both axes, so (75, 75) hits both. Both listeners swallow,
// so the one behind must not appear in the log at all, not even with a "began" that it declined.
TEST_F(Touches, FrontMostNodeIsAskedFirst) {
  // Which of two overlapping squares gets a swallowed tap, by z-order and
  // nesting. The tap is where both overlap.
  struct Case {
    const char* name;
    int zA, zB;
    bool bInsideA;  // B is a child of A
    const char* winner;
  } cases[] = {
      {"later sibling wins on equal z", 0, 0, false, "b"},
      {"higher z wins", 1, 0, false, "a"},
      {"child in front of its parent", 0, 0, true, "b"},
      {"child with negative z behind its parent", 0, -1, true, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    Node* a = addNode(nullptr, c.zA);
    Node* b = addNode(c.bInsideA ? a : nullptr, c.zB);
    a->setPosition(0, 0);
    b->setPosition(50, 50);  // in A's space or the scene's: the same place
    button("a", a);
    button("b", b);
    dispatcher()->injectTap({75, 75});
    std::string winner = c.winner;
    EXPECT_EQ(calls, (std::vector<std::string>{winner + " began", winner + " ended 75"}));
    // Squares left over from one round would still lie under the next round's tap and could win
    // it.
    a->removeFromParent();
    b->removeFromParent();
  }
}

// A listener that lets touches pass can still claim them. In the second round both squares claim
// the touch, and each phase then goes to the front one before the back one. Moves and the end go
// to the claimers without another hit test.
TEST_F(Touches, SwallowingStopsTheTouchPassingThroughDoesNot) {
  for (bool swallow : {true, false}) {
    calls.clear();
    Node* back = addNode();
    Node* front = addNode();
    button("back", back);
    button("front", front, swallow);
    dispatcher()->injectTouchBegan({10, 10});
    dispatcher()->injectTouchMoved({20, 20});
    dispatcher()->injectTouchEnded({30, 30});
    if (swallow) {
      EXPECT_EQ(calls, (std::vector<std::string>{"front began", "front moved", "front ended 30"}));
    } else {
      EXPECT_EQ(calls, (std::vector<std::string>{"front began", "back began", "front moved",
                                                 "back moved", "front ended 30", "back ended 30"}));
    }
    back->removeFromParent();
    front->removeFromParent();
  }
}

// The hidden node is added last, so it is asked first although it is not drawn. Declining
// outweighs the swallow flag: the hidden listener and the front one are both set to swallow, yet
// the touch goes on to the back one, which claims it.
TEST_F(Touches, UnclaimedTouchFallsThroughAndInvisibleNodesStillDecide) {
  Node* back = addNode();
  Node* front = addNode();
  front->setPosition(200, 0);  // not under the finger: it declines
  Node* hidden = addNode();
  hidden->setVisible(false);
  button("back", back);
  button("front", front);
  TouchListener* ghost = button("hidden", hidden);
  ghost->onTouchBegan = [this](Touch*) {
    calls.push_back("hidden began");
    return false;
  };
  dispatcher()->injectTap({50, 50});
  EXPECT_EQ(calls, (std::vector<std::string>{"hidden began", "front began", "back began",
                                             "back ended 50"}));
}

TEST_F(Touches, ListenerOfARemovedNodeIsNeverCalledAgain) {
  struct Case {
    const char* name;
    bool cleanup;
    bool destroy;
  } cases[] = {{"removed with cleanup", true, false},
               {"removed without cleanup", false, false},
               {"destroyed", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    Node* node = addNode();
    AutoreleasePool::current().clear();  // the scene is the only owner
    // The extra reference keeps the node alive after it leaves its parent, so the first two cases
    // test leaving alone. In the third case the removal frees the node, and its handlers, which
    // hold a plain pointer to it, must not run afterwards.
    if (!c.destroy) node->retain();
    button("gone", node);
    dispatcher()->injectTouchBegan({50, 50});  // claimed...
    node->removeFromParent(c.cleanup);         // ...then the node leaves mid-touch
    dispatcher()->injectTouchMoved({60, 60});
    dispatcher()->injectTouchEnded({60, 60});
    dispatcher()->injectTap({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"gone began"}));
    if (!c.destroy) node->release();
  }
  // Read after the last reference to each node has been given back, so this shows that no listener
  // outlives its node. It does not tell at which moment the listener was dropped.
  EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(Touches, ListenerRemovedByAnotherDuringDispatchIsSkipped) {
  Node* back = addNode();
  Node* front = addNode();
  TouchListener* victim = button("back", back);
  TouchListener* killer = button("front", front);
  // The listener list changes while the dispatcher is going through it. Returning false matters
  // here: a claim would be swallowed, and the back listener would stay silent even if its removal
  // had no effect.
  killer->onTouchBegan = [&](Touch*) {
    calls.push_back("front began");
    dispatcher()->removeEventListener(victim);
    return false;
  };
  dispatcher()->injectTap({50, 50});
  EXPECT_EQ(calls, (std::vector<std::string>{"front began"}));
}

TEST_F(Touches, SwallowingListenerThatRemovesItsNodeStillKeepsTheTouchFromBelow) {
  // A dialog's button that closes its dialog at touch-down: the button under
  // the dialog must not get the same touch.
  Node* below = addNode();
  Node* dialog = addNode();
  button("below", below);
  TouchListener* closer = button("close", dialog);
  // This handler replaces the one with the hit test, so it claims a touch at any position. Its
  // claim must count although its listener leaves during the call: nothing reaches the button
  // below, and "close ended" is missing because the listener is gone by then.
  closer->onTouchBegan = [&](Touch*) {
    calls.push_back("close began");
    dialog->removeFromParent(true);
    return true;
  };
  dispatcher()->injectTap({50, 50});
  EXPECT_EQ(calls, (std::vector<std::string>{"close began"}));
}

TEST_F(Touches, HandlerMayReplaceTheSceneItsNodeIsIn) {
  Node* node = addNode();
  TouchListener* listener = button("old", node);
  // The node leaves the stage inside its own handler, so the tap's end finds no listener and "old
  // ended" is never logged. The second tap checks that nothing of the old scene is still listening
  // after a frame.
  listener->onTouchBegan = [&](Touch*) {
    calls.push_back("old began");
    director()->replaceScene(Scene::create());  // the old scene is cleaned up mid-dispatch
    return true;
  };
  dispatcher()->injectTap({50, 50});
  step(0.f);  // the old scene goes
  dispatcher()->injectTap({50, 50});
  EXPECT_EQ(calls, (std::vector<std::string>{"old began"}));
  EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

// The cancel carries no position, only the number 3 given at touch-down, and the claim is found by
// it. It also ends the claim, so the end that follows reaches nobody.
TEST_F(Touches, CancelGoesToTheClaimer) {
  button("only", addNode());
  dispatcher()->injectTouchBegan({5, 5}, 3);
  dispatcher()->injectTouchCancelled(3);
  dispatcher()->injectTouchEnded({5, 5}, 3);  // already over
  EXPECT_EQ(calls, (std::vector<std::string>{"only began", "only cancelled"}));
}

class Keys : public DirectorTest {
 protected:
  EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

  // Notes every key as "<name> pressed|released <code>".
  KeyboardListener* listen(const std::string& name, Node* node, bool swallow = false) {
    auto* listener = KeyboardListener::create();
    listener->setSwallowKeys(swallow);
    listener->onKeyPressed = [this, name](KeyCode key) { heard.push_back(name + " pressed " + std::to_string(key)); };
    listener->onKeyReleased = [this, name](KeyCode key) {
      heard.push_back(name + " released " + std::to_string(key));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
  }

  std::vector<std::string> heard;
};

// The third node has no parent, so it is not running and its listener hears nothing. A key has no
// position to test: every running listener gets it, from the front node back to the scene, until
// one swallows it.
TEST_F(Keys, BackKeyReachesRunningListenersFrontMostFirst) {
  listen("scene", scene());
  listen("dialog", addNode());
  Node* offStage = Node::create();
  listen("off stage", offStage);

  dispatcher()->injectKeyPressed(kKeyBack);
  dispatcher()->injectKeyReleased(kKeyBack);
  // The expected strings spell the code out as 6, so a changed constant is reported here by itself
  // and not just as differing texts.
  EXPECT_EQ(kKeyBack, 6);
  EXPECT_EQ(heard, (std::vector<std::string>{"dialog pressed 6", "scene pressed 6", "dialog released 6",
                                             "scene released 6"}));
}

TEST_F(Keys, ASwallowingListenerKeepsKeysFromTheListenersBehind) {
  struct Case {
    const char* name;
    bool swallow;
    bool enabled;
    bool handles_presses;
    std::vector<std::string> heard;
  } cases[] = {
      {"swallows presses and releases", true, true, true, {"overlay pressed 6", "overlay released 6"}},
      {"swallows also what it has no handler for", true, true, false, {"overlay released 6"}},
      {"lets keys pass by default",
       false,
       true,
       true,
       {"overlay pressed 6", "scene pressed 6", "overlay released 6", "scene released 6"}},
      {"takes nothing while disabled", true, false, true, {"scene pressed 6", "scene released 6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    Node* overlay = addNode();
    listen("scene", scene());
    KeyboardListener* front = listen("overlay", overlay, c.swallow);
    front->setEnabled(c.enabled);
    // With no press handler the overlay logs nothing for the press, but the scene must not hear it
    // either: swallowing depends on the flag and not on a handler having run.
    if (!c.handles_presses) front->onKeyPressed = nullptr;
    dispatcher()->injectKeyPressed(kKeyBack);
    dispatcher()->injectKeyReleased(kKeyBack);
    EXPECT_EQ(heard, c.heard);
    overlay->removeFromParent();
    // The scene lives through all rounds, so its listener has to be taken off by hand. Otherwise
    // the next round would have two of them and log each "scene" entry twice. The overlay's
    // listener goes with its node.
    dispatcher()->removeEventListenersForNode(scene());
  }
}

TEST_F(Keys, AListenerThatClosesItsNodeOnTheKeyStillSwallowsIt) {
  listen("scene", scene());
  Node* overlay = addNode();
  AutoreleasePool::current().clear();  // the scene is the only owner
  // The removal comes last in the handler because the scene holds the only reference to the
  // overlay, so the node is gone once the call returns. The dispatcher must still treat this
  // release as swallowed.
  listen("overlay", overlay, true)->onKeyReleased = [this, overlay](KeyCode) {
    heard.push_back("overlay closes");
    overlay->removeFromParent();
  };
  dispatcher()->injectKeyReleased(kKeyBack);
  dispatcher()->injectKeyReleased(kKeyBack);  // the overlay is gone: the scene hears it now
  EXPECT_EQ(heard, (std::vector<std::string>{"overlay closes", "scene released 6"}));
}

}  // namespace
}  // namespace platform::testing
