/*
 * Routes touches, keys and typed text to listeners bound to scene nodes. Each began, key or text
 * event builds a new candidate list from listeners_ by walking the running scene, keeps it alive
 * with Holding, and asks canHear again before each listener's turn, since a callback may unbind
 * others. A claimed touch is stored in touches_ under its id, and its later phases go straight to
 * the claimers without another walk. listeners_ and each claimers list hold separate retains, so
 * removing a listener has to give back both.
 */
#include "platform/events/event_dispatcher.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/events/keyboard_listener.h"
#include "platform/events/touch_listener.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

// Holds a retain on each listener of a dispatch, so a callback that removes
// listeners (or destroys their nodes) cannot free one still in the list.
class Holding {
 public:
  explicit Holding(const std::vector<EventListener*>& listeners) : listeners_(listeners) {
    for (EventListener* l : listeners_) l->retain();
  }
  ~Holding() {
    for (EventListener* l : listeners_) l->release();
  }
  // A copy would release listeners it had never retained.
  Holding(const Holding&) = delete;
  Holding& operator=(const Holding&) = delete;
  const std::vector<EventListener*>& listeners() const { return listeners_; }

 private:
  // A copy of the pointers, not a reference: deliverToClaimers erases the vector this was made
  // from while the dispatch still runs.
  std::vector<EventListener*> listeners_;
};

// isRegistered() has to be tested first, because getNode() is null for an unbound listener and
// isRunning() would be called on it.
bool canHear(const EventListener* listener) {
  return listener->isRegistered() && listener->isEnabled() && listener->getNode()->isRunning();
}

}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) return;
  // node_ has room for one node, so a second binding would overwrite the first. Removal sets node_
  // back to null, after which the listener can be added again.
  if (listener->isRegistered()) {
    log("EventDispatcher: a listener can be added only once; ignored");
    return;
  }
  // Given back by the last loop of removeWhere.
  listener->retain();
  listener->node_ = node;
  node->markHasEventListeners();
  listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  removeWhere([listener](const EventListener* l) { return l == listener; });
}

// Compares the pointer only and does not read the node.
void EventDispatcher::removeEventListenersForNode(const Node* node) {
  removeWhere([node](const EventListener* l) { return l->node_ == node; });
}

std::vector<EventListener*> EventDispatcher::getListenersForNode(const Node* node) const {
  std::vector<EventListener*> result;
  for (EventListener* listener : listeners_) {
    if (listener->node_ == node) result.push_back(listener);
  }
  return result;
}

void EventDispatcher::removeAllEventListeners() {
  removeWhere([](const EventListener*) { return true; });
  touches_.clear();
}

// Matches leave listeners_ first, then lose their node and claims, and are released at the end.
// The predicate has run for the whole list before any node_ is cleared, so it may compare node_.
void EventDispatcher::removeWhere(const std::function<bool(const EventListener*)>& doomed) {
  std::vector<EventListener*> removed;
  std::erase_if(listeners_, [&](EventListener* listener) {
    if (!doomed(listener)) return false;
    removed.push_back(listener);
    return true;
  });
  for (EventListener* listener : removed) {
    // This makes canHear false, which silences a listener still held by a dispatch in progress.
    listener->node_ = nullptr;
    forgetClaims(listener);
  }
  // Last: a listener's destructor may release nodes that come back here.
  for (EventListener* listener : removed) listener->release();
}

// One listener may have claimed several touches, so every entry is searched. An entry left without
// claimers stays in touches_ until its touch ends or is cancelled.
void EventDispatcher::forgetClaims(const EventListener* listener) {
  for (auto& [id, active] : touches_) {
    auto& claimers = active.claimers;
    auto it = std::find(claimers.begin(), claimers.end(), listener);
    if (it == claimers.end()) continue;
    claimers.erase(it);
    // Cannot be the last release: removeWhere gives back the listeners_ retain only afterwards.
    const_cast<EventListener*>(listener)->release();
  }
}

std::vector<EventListener*> EventDispatcher::listenersInPriorityOrder(
    EventListener::Type type) const {
  std::vector<EventListener*> result;
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) return result;
  // A new number for each walk shows which nodes this walk reached, so marks left by earlier walks
  // need no clearing. A listener whose node is outside the running scene fails the comparison
  // below and is left out.
  std::uint64_t walk = ++walks_;
  int order = 0;
  scene->walkInDrawingOrder([&](Node& node) {
    node.dispatch_walk_ = walk;
    node.dispatch_order_ = order++;
  });
  // Nodes drawn first, second and third get orders 0, 1 and 2. Listeners on the first and third
  // are ranked 0 and 2, and the descending sort asks the third node's listener first.
  std::vector<std::pair<int, EventListener*>> ranked;
  for (EventListener* listener : listeners_) {
    if (listener->getType() != type || !canHear(listener)) continue;
    const Node* node = listener->getNode();
    if (node->dispatch_walk_ == walk) ranked.emplace_back(node->dispatch_order_, listener);
  }
  // Front-most first; listeners of one node in the order they were added.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& l, const auto& r) { return l.first > r.first; });
  for (auto& [rank, listener] : ranked) result.push_back(listener);
  return result;
}

Node* EventDispatcher::injectTouchBegan(const Vec2& location, int id) {
  // The earlier touch with this id has had no end yet; its claimers hear a cancel before the id is
  // used again.
  if (touches_.count(id)) injectTouchCancelled(id);
  auto candidates = listenersInPriorityOrder(EventListener::Type::Touch);
  Holding hold(candidates);
  ActiveTouch active{Touch(id, location), {}};
  for (EventListener* listener : hold.listeners()) {
    // The list was filtered by type, which this cast relies on.
    auto* touchListener = static_cast<TouchListener*>(listener);
    if (!canHear(touchListener) || !touchListener->onTouchBegan) continue;
    if (!touchListener->onTouchBegan(&active.touch)) continue;
    if (!touchListener->isRegistered()) {
      // Removed itself while answering (a button that closes its own dialog):
      // the touch is spent, and a swallowing listener still keeps it from below.
      if (touchListener->isSwallowTouches()) break;
      continue;
    }
    // The claim's own retain, given back by deliverToClaimers at the end of the touch or by
    // forgetClaims on removal.
    touchListener->retain();
    active.claimers.push_back(touchListener);
    if (touchListener->isSwallowTouches()) break;
  }
  // Nothing is stored for an unclaimed touch, so its later moves and end are ignored.
  if (active.claimers.empty()) return nullptr;
  if (touches_.count(id)) injectTouchCancelled(id);  // a callback began the same touch again
  Node* taker = active.claimers.front()->getNode();
  touches_.emplace(id, std::move(active));
  return taker;
}

void EventDispatcher::injectTouchMoved(const Vec2& location, int id) {
  deliverToClaimers(id, &location, Phase::Moved);
}

void EventDispatcher::injectTouchEnded(const Vec2& location, int id) {
  deliverToClaimers(id, &location, Phase::Ended);
}

// Without a location the touch keeps its last point.
void EventDispatcher::injectTouchCancelled(int id) {
  deliverToClaimers(id, nullptr, Phase::Cancelled);
}

void EventDispatcher::injectTap(const Vec2& location, int id) {
  injectTouchBegan(location, id);
  injectTouchEnded(location, id);
}

void EventDispatcher::deliverToClaimers(int id, const Vec2* location, Phase phase) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  // A touch begun at x 10 and moved to 25 reports a delta of 15; ending it at 25 then gives a
  // delta of 0.
  if (location) it->second.touch.moveTo(*location);
  // Handlers get a copy, because the map entry may be erased before or while they run.
  Touch touch = it->second.touch;
  Holding hold(it->second.claimers);
  // Holding has already retained the claimers, so these releases cannot free them. The entry goes
  // before the handlers run, so a handler can begin a new touch with the same id without it being
  // erased here.
  if (phase != Phase::Moved) {
    for (EventListener* claimer : it->second.claimers) claimer->release();
    touches_.erase(it);
  }
  for (EventListener* listener : hold.listeners()) {
    auto* claimer = static_cast<TouchListener*>(listener);
    if (!canHear(claimer)) continue;
    auto& handler = phase == Phase::Moved   ? claimer->onTouchMoved
                    : phase == Phase::Ended ? claimer->onTouchEnded
                                            : claimer->onTouchCancelled;
    if (handler) handler(&touch);
  }
}

void EventDispatcher::injectKeyPressed(KeyCode key) { deliverKey(key, true); }

void EventDispatcher::injectKeyReleased(KeyCode key) { deliverKey(key, false); }

void EventDispatcher::injectTextInput(const std::string& text) {
  auto candidates = listenersInPriorityOrder(EventListener::Type::Keyboard);
  Holding hold(candidates);
  for (EventListener* listener : hold.listeners()) {
    auto* keyboard = static_cast<KeyboardListener*>(listener);
    if (!canHear(keyboard)) continue;
    if (keyboard->onTextInput) {
      keyboard->onTextInput(text);
      // Text stops at the first listener with a handler, whether or not it swallows keys.
      return;
    }
    if (keyboard->isSwallowKeys()) return;  // a modal layer that takes keys takes text too
  }
}

void EventDispatcher::deliverKey(KeyCode key, bool pressed) {
  auto candidates = listenersInPriorityOrder(EventListener::Type::Keyboard);
  Holding hold(candidates);
  for (EventListener* listener : hold.listeners()) {
    auto* keyboard = static_cast<KeyboardListener*>(listener);
    if (!canHear(keyboard)) continue;
    auto& handler = pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
    if (handler) handler(key);
    // Checked after the handler, also when there is none or it has just removed the listener;
    // Holding keeps the object readable. takesKey is not asked when swallowing is on.
    if (keyboard->isSwallowKeys() || (keyboard->takesKey && keyboard->takesKey(key))) break;
  }
}

}  // namespace platform
