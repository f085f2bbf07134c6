#pragma once
// The scene-graph node: a transform, a colour, children, actions and timers.
// It draws nothing itself; sprites, labels and draw nodes do.
//
// Geometry. Position is where the anchor point sits in the parent's
// coordinates; the anchor is a fraction of the content size (0,0 lower left,
// the default). Scale and rotation turn about the anchor. Rotation is in
// degrees and positive turns clockwise (y points up). setScale(s) sets both
// x and y scale; getScale() reads the x scale. The 3D position adds a z that
// does not affect drawing.
//
// Children. A node owns (retains) its children. They draw in order of
// local z-order, equal z-orders in the order they were added; children with
// a negative z-order draw before their parent. removeFromParent(cleanup)
// and friends with cleanup true stop the removed node's actions, timers and
// event listeners (the whole subtree); without, they are only paused and
// come back if the node is added again.
//
// Life. onEnter/onExit run when the node joins or leaves a running scene
// (isRunning() tells); actions and timers of a node only advance while it
// runs. onBecameRunningScene/onStopRunningScene run on the whole tree of the
// scene the director switches to or away from; nodes added later do not get
// them. Overrides must call the base.
//
// Colour. The displayed colour and opacity are the node's own multiplied by
// the parent's displayed ones when the parent cascades (off by default; a
// node taken from a cascading parent drops what it inherited);
// updateColor() runs every time they are recomputed.
//
// Timers run through the director's scheduler, keyed by (node, key);
// actions through its action manager. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/affine_transform.h"
#include "platform/base/color.h"
#include "platform/base/ref.h"
#include "platform/base/vec3.h"

namespace platform {

class Action;
class Renderer;
class Scene;

class Node : public Ref {
 public:
  static constexpr int kInvalidTag = -1;
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  static Node* create();  // autoreleased; nullptr if init() fails
  Node();
  ~Node() override;
  virtual bool init() { return true; }

  // --- geometry -----------------------------------------------------------
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionZ(float z) { position_z_ = z; }
  float getPositionZ() const { return position_z_; }
  void setPosition3D(const Vec3& position);
  Vec3 getPosition3D() const { return {position_.x, position_.y, position_z_}; }

  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return content_size_; }

  virtual void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  float getScale() const { return scale_x_; }
  float getScaleX() const { return scale_x_; }
  float getScaleY() const { return scale_y_; }

  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  // The content rectangle in the parent's coordinates (its bounding box when
  // rotated).
  Rect getBoundingBox() const;
  const AffineTransform& getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, with node points measured from the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

  // --- colour -------------------------------------------------------------
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return real_color_; }
  const Color3B& getDisplayedColor() const { return displayed_color_; }
  virtual void setOpacity(std::uint8_t opacity);
  std::uint8_t getOpacity() const { return real_opacity_; }
  std::uint8_t getDisplayedOpacity() const { return displayed_opacity_; }
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascade_color_; }
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascade_opacity_; }
  // Recompute from the parent's displayed values (passed down by a
  // cascading parent), then updateColor(), then the cascading children.
  void updateDisplayedColor(const Color3B& parentColor);
  void updateDisplayedOpacity(std::uint8_t parentOpacity);

  // --- children -----------------------------------------------------------
  void addChild(Node* child);  // z-order kept from the child
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  void addChild(Node* child, int localZOrder, const std::string& name);
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  // Children in drawing order.
  const std::vector<Node*>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  Node* getParent() const { return parent_; }
  // The scene at the root of this node's tree, if the root is one.
  Scene* getScene() const;

  void setLocalZOrder(int z);
  int getLocalZOrder() const { return local_z_order_; }
  void reorderChild(Node* child, int localZOrder);
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // --- life ---------------------------------------------------------------
  virtual void onEnter();
  virtual void onExit();
  virtual void onBecameRunningScene();
  virtual void onStopRunningScene();
  bool isRunning() const { return running_; }
  // Stops actions, timers and event listeners of this node and its subtree.
  virtual void cleanup();
  // Holds or lets go this node's actions and timers (not the children's).
  void pause();
  void resume();

  // --- actions ------------------------------------------------------------
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- timers -------------------------------------------------------------
  // First call after `delay` seconds (no delay: after one interval), then
  // every `interval` seconds (0: every frame), `repeat` more times
  // (kRepeatForever: until unscheduled). The callback gets the time since
  // its previous call. Scheduling a key again replaces the old timer.
  using TimerCallback = std::function<void(float dt)>;
  void schedule(TimerCallback callback, const std::string& key, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  // update(dt) every frame from now on.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) { (void)dt; }

  // --- drawing ------------------------------------------------------------
  // Draws the visible subtree: children with z < 0, this node, the rest.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
  // This node's own drawing; nodeToWorld maps its content to the world.
  virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    (void)renderer;
    (void)nodeToWorld;
  }

  // Set by the event dispatcher when a listener is bound to this node.
  void markHasEventListeners() { has_event_listeners_ = true; }
  bool hasEventListeners() const { return has_event_listeners_; }
  // Visits the whole tree, invisible nodes included, in drawing order.
  void walkInDrawingOrder(const std::function<void(Node&)>& visitor);

 protected:
  // Runs whenever the displayed colour or opacity was recomputed.
  virtual void updateColor() {}

 private:
  friend class EventDispatcher;  // stamps the drawing order while dispatching

  void forEachChild(void (Node::*hook)());
  void insertChild(Node* child, int localZOrder);
  void detachChild(Node* child, bool cleanup);
  void sortChildren() const;
  void cascadeColorToChildren();
  void cascadeOpacityToChildren();

  Vec2 position_;
  float position_z_ = 0;
  Vec2 anchor_;
  Size content_size_;
  float scale_x_ = 1, scale_y_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  mutable AffineTransform transform_;
  mutable bool transform_dirty_ = true;

  Color3B real_color_ = Color3B::WHITE, displayed_color_ = Color3B::WHITE;
  std::uint8_t real_opacity_ = 255, displayed_opacity_ = 255;
  bool cascade_color_ = false, cascade_opacity_ = false;

  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;
  mutable bool children_order_dirty_ = false;
  int local_z_order_ = 0;
  std::uint64_t order_of_arrival_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;

  bool running_ = false;
  bool has_event_listeners_ = false;
  std::uint64_t dispatch_walk_ = 0;  // the dispatcher's walk that last reached this node
  int dispatch_order_ = 0;           // its place in that walk's drawing order
};

}  // namespace platform
