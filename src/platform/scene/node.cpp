/*
 * Keeps the scene tree: ownership of children, their drawing order, and the hooks that run as
 * nodes enter, leave and are cleaned up. addChild() retains a child, links it, passes colour and
 * opacity down and enters it if this node is running; detachChild() takes all of that back.
 * Changes of order only set a flag, and sorting waits until the order is needed. Hooks travel down
 * the tree through forEachChild(), while visit() carries the transform down for drawing.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/base/create.h"
#include "platform/base/log.h"
#include "platform/events/event_dispatcher.h"
#include "platform/render/renderer.h"
#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

// One counter for all nodes, so no two stamps are equal and a later stamp means added or reordered
// later.
std::uint64_t nextOrderOfArrival() {
  static std::uint64_t counter = 0;
  return ++counter;
}

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }

}  // namespace

Node* Node::create() { return createAndInit<Node>(); }

// Starts paused in the scheduler; onEnter() calls resume() once the node becomes part of a running
// tree.
Node::Node() { scheduler().pauseTarget(this); }

Node::~Node() {
  // A child retained elsewhere outlives this node, so its parent pointer is cleared before the
  // release. No exit or cleanup hooks are called on children here.
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  // Unscheduling comes first, so lifting the pause has nothing to wake.
  scheduler().unscheduleAllForTarget(this);
  scheduler().resumeTarget(this);  // forget the pause mark
  if (has_event_listeners_)
    Director::getInstance()->getEventDispatcher()->removeEventListenersForNode(this);
}

void Node::addChild(Node* child) {
  // Keeps the z order the child already has, perhaps set before it had a parent.
  if (child) addChild(child, child->local_z_order_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) return;
  child->tag_ = tag;
  addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!child) return;
  child->name_ = name;
  addChild(child, localZOrder);
}

// A child has one parent at a time and must be removed from it before it can be added here.
// onEnter() comes last, so the hook finds the parent, order and colours in place.
void Node::addChild(Node* child, int localZOrder) {
  if (!child || child == this) return;
  if (child->parent_) {
    log("Node::addChild: the child already has a parent; ignored");
    return;
  }
  insertChild(child, localZOrder);
  if (cascade_color_) child->updateDisplayedColor(displayed_color_);
  if (cascade_opacity_) child->updateDisplayedOpacity(displayed_opacity_);
  if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int localZOrder) {
  // Balanced by the release in detachChild() or in the destructor.
  child->retain();
  child->parent_ = this;
  child->local_z_order_ = localZOrder;
  child->order_of_arrival_ = nextOrderOfArrival();
  child->transform_dirty_ = true;
  children_.push_back(child);
  children_order_dirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  children_.erase(it);
  detachChild(child, cleanup);
}

// The caller has already taken the child out of children_. The exit and cleanup hooks run while
// parent_ is still set, and the release comes last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  // What it took from this node does not go with it to its next parent.
  if (cascade_color_) child->updateDisplayedColor(Color3B::WHITE);
  if (cascade_opacity_) child->updateDisplayedOpacity(255);
  child->release();
}

// An unknown tag gives null, which removeChild() ignores.
void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
  std::vector<Node*> children;
  // Empties the list before any hook runs, so a child that a hook adds here goes into a fresh list
  // and stays.
  children.swap(children_);
  for (Node* child : children) detachChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::sortChildren() const {
  if (!children_order_dirty_) return;
  // Unique arrival stamps settle ties in z, so the result is definite even though std::sort is not
  // stable. Nodes with z 0, -1, 0 and stamps 5, 6, 7 end up as 6, 5, 7.
  std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
    if (l->local_z_order_ != r->local_z_order_) return l->local_z_order_ < r->local_z_order_;
    return l->order_of_arrival_ < r->order_of_arrival_;
  });
  children_order_dirty_ = false;
}

// A reference to the live list: adding or removing children while looping over it changes it
// underfoot.
const std::vector<Node*>& Node::getChildren() const {
  sortChildren();
  return children_;
}

// Looks at direct children only, without sorting first, so among equal tags the winner depends on
// the list's current order.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

Scene* Node::getScene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  // Null when the topmost node is not a Scene, as in a tree not yet added to one.
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setLocalZOrder(int z) {
  if (parent_) {
    // Goes through the parent so that its list is marked for sorting.
    parent_->reorderChild(this, z);
  } else {
    local_z_order_ = z;
  }
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->local_z_order_ = localZOrder;
  // A fresh stamp moves the child behind its equals in z, even when z itself is unchanged.
  child->order_of_arrival_ = nextOrderOfArrival();
  children_order_dirty_ = true;
}

// Works on a copy, so children added by a hook are not called in this round.
void Node::forEachChild(void (Node::*hook)()) {
  // A hook may remove or destroy siblings; hold them, and skip the ones gone.
  std::vector<Node*> children(getChildren());
  for (Node* child : children) child->retain();
  for (Node* child : children)
    if (child->parent_ == this) (child->*hook)();
  for (Node* child : children) child->release();
}

void Node::onEnter() {
  // Set before the children are entered: a child added by one of their hooks is then entered by
  // addChild(), as the copied list does not hold it.
  running_ = true;
  resume();
  forEachChild(&Node::onEnter);
}

void Node::onExit() {
  pause();
  // Cleared before the children exit, so a child added by one of their hooks is not entered.
  running_ = false;
  forEachChild(&Node::onExit);
}

void Node::onBecameRunningScene() { forEachChild(&Node::onBecameRunningScene); }

void Node::onStopRunningScene() { forEachChild(&Node::onStopRunningScene); }

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  if (has_event_listeners_) {
    Director::getInstance()->getEventDispatcher()->removeEventListenersForNode(this);
    // Cleared so the destructor does not remove the listeners again.
    has_event_listeners_ = false;
  }
  forEachChild(&Node::cleanup);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  // Skips the whole subtree, not just this node.
  if (!visible_) return;
  AffineTransform toWorld = AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
  sortChildren();
  std::size_t i = 0;
  // Children with negative z are drawn first and so lie beneath this node; i then carries on with
  // the rest. With z -1, 0 and 2 the order is -1, the node, 0, 2.
  for (; i < children_.size() && children_[i]->local_z_order_ < 0; ++i)
    children_[i]->visit(renderer, toWorld);
  renderer.visitNode(*this);
  draw(renderer, toWorld);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

// Follows the same order as visit() but includes invisible nodes; a change to the order in one has
// to be made in the other.
void Node::walkInDrawingOrder(const std::function<void(Node&)>& visitor) {
  sortChildren();
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->local_z_order_ < 0; ++i)
    children_[i]->walkInDrawingOrder(visitor);
  visitor(*this);
  for (; i < children_.size(); ++i) children_[i]->walkInDrawingOrder(visitor);
}

}  // namespace platform
