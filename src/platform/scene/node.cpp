#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/actions/action.h"
#include "platform/base/create.h"
#include "platform/base/log.h"
#include "platform/events/event_dispatcher.h"
#include "platform/render/renderer.h"
#include "platform/runtime/action_manager.h"
#include "platform/runtime/director.h"
#include "platform/runtime/scheduler.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

std::uint64_t nextOrderOfArrival() {
  static std::uint64_t counter = 0;
  return ++counter;
}

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actionManager() { return *Director::getInstance()->getActionManager(); }

}  // namespace

Node* Node::create() { return createAndInit<Node>(); }

Node::Node() { scheduler().pauseTarget(this); }

Node::~Node() {
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  scheduler().unscheduleAllForTarget(this);
  scheduler().resumeTarget(this);  // forget the pause mark
  if (has_event_listeners_) Director::getInstance()->getEventDispatcher()->removeEventListenersForNode(this);
}

// --- geometry ---------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
  position_ = position;
  transform_dirty_ = true;
}

void Node::setPosition3D(const Vec3& position) {
  setPosition(position.xy());
  position_z_ = position.z;
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchor_ = anchor;
  transform_dirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchor_.x * content_size_.width, anchor_.y * content_size_.height};
}

void Node::setContentSize(const Size& size) {
  content_size_ = size;
  transform_dirty_ = true;
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
  setScaleX(scaleX);
  setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
  scale_x_ = scaleX;
  transform_dirty_ = true;
}

void Node::setScaleY(float scaleY) {
  scale_y_ = scaleY;
  transform_dirty_ = true;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  transform_dirty_ = true;
}

const AffineTransform& Node::getNodeToParentTransform() const {
  if (!transform_dirty_) return transform_;
  // Clockwise on a y-up screen: (x, y) -> (x cos + y sin, -x sin + y cos).
  float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
  float cosine = rotation_ == 0 ? 1.0f : std::cos(radians);
  float sine = rotation_ == 0 ? 0.0f : std::sin(radians);
  AffineTransform t;
  t.a = cosine * scale_x_;
  t.b = -sine * scale_x_;
  t.c = sine * scale_y_;
  t.d = cosine * scale_y_;
  Vec2 anchor = getAnchorPointInPoints();
  t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
  transform_ = t;
  transform_dirty_ = false;
  return transform_;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = AffineTransform::concat(t, p->getNodeToParentTransform());
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().apply(Rect(Vec2(), content_size_));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// --- colour -----------------------------------------------------------------

namespace {

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(a) * b / 255);
}

}  // namespace

void Node::setColor(const Color3B& color) {
  real_color_ = color;
  bool inherit = parent_ && parent_->cascade_color_;
  updateDisplayedColor(inherit ? parent_->displayed_color_ : Color3B::WHITE);
}

void Node::setOpacity(std::uint8_t opacity) {
  real_opacity_ = opacity;
  bool inherit = parent_ && parent_->cascade_opacity_;
  updateDisplayedOpacity(inherit ? parent_->displayed_opacity_ : 255);
}

void Node::updateDisplayedColor(const Color3B& parent) {
  displayed_color_ = {multiply(real_color_.r, parent.r), multiply(real_color_.g, parent.g),
                      multiply(real_color_.b, parent.b)};
  updateColor();
  if (cascade_color_) cascadeColorToChildren();
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
  displayed_opacity_ = multiply(real_opacity_, parentOpacity);
  updateColor();
  if (cascade_opacity_) cascadeOpacityToChildren();
}

void Node::cascadeColorToChildren() {
  Color3B passed = cascade_color_ ? displayed_color_ : Color3B::WHITE;
  for (Node* child : children_) child->updateDisplayedColor(passed);
}

void Node::cascadeOpacityToChildren() {
  std::uint8_t passed = cascade_opacity_ ? displayed_opacity_ : 255;
  for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascade_color_ == enabled) return;
  cascade_color_ = enabled;
  cascadeColorToChildren();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascade_opacity_ == enabled) return;
  cascade_opacity_ = enabled;
  cascadeOpacityToChildren();
}

// --- children ---------------------------------------------------------------

void Node::addChild(Node* child) {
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

void Node::detachChild(Node* child, bool cleanup) {
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
  std::vector<Node*> children;
  children.swap(children_);
  for (Node* child : children) detachChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::sortChildren() const {
  if (!children_order_dirty_) return;
  std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
    if (l->local_z_order_ != r->local_z_order_) return l->local_z_order_ < r->local_z_order_;
    return l->order_of_arrival_ < r->order_of_arrival_;
  });
  children_order_dirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
  sortChildren();
  return children_;
}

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
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setLocalZOrder(int z) {
  if (parent_) {
    parent_->reorderChild(this, z);
  } else {
    local_z_order_ = z;
  }
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->local_z_order_ = localZOrder;
  child->order_of_arrival_ = nextOrderOfArrival();
  children_order_dirty_ = true;
}

// --- life -------------------------------------------------------------------

void Node::forEachChild(void (Node::*hook)()) {
  // A hook may remove or destroy siblings; hold them, and skip the ones gone.
  std::vector<Node*> children(getChildren());
  for (Node* child : children) child->retain();
  for (Node* child : children)
    if (child->parent_ == this) (child->*hook)();
  for (Node* child : children) child->release();
}

void Node::onEnter() {
  running_ = true;
  resume();
  forEachChild(&Node::onEnter);
}

void Node::onExit() {
  pause();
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
    has_event_listeners_ = false;
  }
  forEachChild(&Node::cleanup);
}

void Node::pause() {
  scheduler().pauseTarget(this);
  actionManager().pauseTarget(this);
}

void Node::resume() {
  scheduler().resumeTarget(this);
  actionManager().resumeTarget(this);
}

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (action) actionManager().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
  return actionManager().getNumberOfRunningActionsInTarget(this);
}

// --- timers -----------------------------------------------------------------

void Node::schedule(TimerCallback callback, const std::string& key, float interval, unsigned repeat,
                    float delay) {
  scheduler().schedule(std::move(callback), this, key, interval, repeat, delay);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
  schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::scheduleUpdate() {
  scheduler().scheduleUpdate([this](float dt) { update(dt); }, this);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

// --- drawing ----------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!visible_) return;
  AffineTransform toWorld = AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
  sortChildren();
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->local_z_order_ < 0; ++i) children_[i]->visit(renderer, toWorld);
  renderer.onVisit(*this);
  draw(renderer, toWorld);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

void Node::walkInDrawingOrder(const std::function<void(Node&)>& visitor) {
  sortChildren();
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->local_z_order_ < 0; ++i) children_[i]->walkInDrawingOrder(visitor);
  visitor(*this);
  for (; i < children_.size(); ++i) children_[i]->walkInDrawingOrder(visitor);
}

}  // namespace platform
