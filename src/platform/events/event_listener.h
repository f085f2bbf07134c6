#pragma once
// The base of listeners: bound to a node, asked while that node runs.
// It does not own its node.
//
// The base of listeners the event dispatcher calls. A listener is bound to
// a node when it is added and asked only while that node runs; it is
// removed when the node is cleaned up or destroyed. A disabled listener is
// skipped.
#include "platform/base/ref.h"

namespace platform {

class Node;

class EventListener : public Ref {
 public:
  enum class Type { Touch, Keyboard };

  Type getType() const { return type_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The node it is bound to; null before it is added and after removal.
  Node* getNode() const { return node_; }
  bool isRegistered() const { return node_ != nullptr; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  friend class EventDispatcher;
  Type type_;
  bool enabled_ = true;
  Node* node_ = nullptr;
};

}  // namespace platform
