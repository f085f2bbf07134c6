#pragma once
// Delivers touches and keys to listeners bound to nodes, front-most first.
// It does not read devices; the SDL input (or a test) feeds it.
//
// Priority follows the scene graph: the listener of the node drawn last
// (front-most) is asked first. Invisible nodes are not skipped; their
// listeners decide. Only listeners whose node is running are asked. A
// listener removed during dispatch (its node destroyed, say) is not called
// again, also not for the touch it claimed. Touch and keyboard listeners
// each say whether they swallow what they take.
//
// The inject functions feed events in, from the window or from tests;
// locations are world points. injectTap is began and ended at one point.
// injectTouchBegan tells which node's listener claimed the touch first (the
// front-most claimer), or nullptr when none did; the node may go with the
// touch's end.
// injectTextInput gives typed text to one keyboard listener (see
// keyboard_listener.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/vec2.h"
#include "platform/events/event_listener.h"
#include "platform/events/key_code.h"
#include "platform/events/touch.h"

namespace platform {

class EventListener;
class Node;
class TouchListener;

class EventDispatcher {
 public:
  EventDispatcher() = default;
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Retains the listener; a listener can be bound once.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForNode(const Node* node);
  void removeAllEventListeners();
  std::size_t getListenerCount() const { return listeners_.size(); }
  // The listeners bound to `node`, in the order they were added.
  std::vector<EventListener*> getListenersForNode(const Node* node) const;

  Node* injectTouchBegan(const Vec2& location, int id = 0);
  void injectTouchMoved(const Vec2& location, int id = 0);
  void injectTouchEnded(const Vec2& location, int id = 0);
  void injectTouchCancelled(int id = 0);
  void injectTap(const Vec2& location, int id = 0);
  void injectKeyPressed(KeyCode key);
  void injectKeyReleased(KeyCode key);
  void injectTextInput(const std::string& text);

 private:
  struct ActiveTouch {
    Touch touch;
    std::vector<EventListener*> claimers;  // retained
  };
  enum class Phase { Moved, Ended, Cancelled };

  std::vector<EventListener*> listenersInPriorityOrder(EventListener::Type type) const;
  void deliverToClaimers(int id, const Vec2* location, Phase phase);
  void deliverKey(KeyCode key, bool pressed);
  void removeWhere(const std::function<bool(const EventListener*)>& doomed);
  void forgetClaims(const EventListener* listener);

  std::vector<EventListener*> listeners_;  // retained, in order of adding
  std::map<int, ActiveTouch> touches_;
  mutable std::uint64_t walks_ = 0;
};

}  // namespace platform
