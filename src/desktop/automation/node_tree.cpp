/*
 * Walks the running scene and makes a flat list of records for its nodes. collect_tree finds the
 * top nodes, and add goes down from each, extending the path id and passing visibility on; a
 * second walk then gives the places in drawing order. Lookups by id or by node build the whole
 * list anew, so they match the scene as it is at that moment. The records hold plain pointers that
 * keep no node alive.
 */
#include "desktop/automation/node_tree.h"

#include <algorithm>
#include <map>

#include "app/base_scene.h"
#include "app/game_scene.h"
#include "platform/events/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "plugins/local/modal_layer.h"
#include "ui/button_listener.h"
#include "ui/text_button_listener.h"

namespace desktop {
namespace {

using platform::Node;

// The nodes whose ids start the paths.
std::vector<Node*> roots() {
  platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
  if (!scene) return {};
  if (!scene->getName().empty()) return {scene};
  return scene->getChildren();
}

// The path segments of `siblings`, in their order.
std::vector<std::string> segments(const std::vector<Node*>& siblings) {
  std::vector<std::string> result;
  std::map<std::string, int> seen;
  for (size_t i = 0; i < siblings.size(); ++i) {
    const std::string& name = siblings[i]->getName();
    if (name.empty()) {
      // The index counts named siblings too: two stars around an unnamed node give "star", "#1",
      // "star[1]".
      result.push_back("#" + std::to_string(i));
      continue;
    }
    int n = seen[name]++;
    result.push_back(n == 0 ? name : name + "[" + std::to_string(n) + "]");
  }
  return result;
}

bool has_listener(const Node& node, bool (*is_kind)(platform::EventListener*)) {
  auto listeners = platform::Director::getInstance()->getEventDispatcher()->getListenersForNode(&node);
  return std::any_of(listeners.begin(), listeners.end(), is_kind);
}

bool is_button_listener(platform::EventListener* l) {
  return dynamic_cast<ButtonListener*>(l) || dynamic_cast<TextButtonListener*>(l);
}

std::string role_of(const Node& node) {
  // The first match wins, so the order matters: a sprite or label with a button listener is a
  // button, and a BaseScene is a screen before the plain scene test is reached.
  if (dynamic_cast<const BaseScene*>(&node)) return "screen";
  // A node without a parent gets past this test, since dynamic_cast of null gives null.
  if (auto* screen = dynamic_cast<const GameScene*>(node.getParent()); screen && screen->get_dialog() == &node) {
    return "dialog";
  }
  if (dynamic_cast<const plugins::ModalLayer*>(&node)) return "overlay";
  if (has_listener(node, is_button_listener)) return "button";
  if (dynamic_cast<const platform::Label*>(&node)) return "label";
  if (dynamic_cast<const platform::Sprite*>(&node)) return "sprite";
  if (dynamic_cast<const platform::DrawNode*>(&node)) return "shape";
  if (dynamic_cast<const platform::Scene*>(&node)) return "scene";
  return "node";
}

bool listeners_enabled(const Node& node) {
  auto listeners = platform::Director::getInstance()->getEventDispatcher()->getListenersForNode(&node);
  // all_of holds for an empty list, so a node without listeners counts as enabled; a single
  // listener switched off makes the answer false.
  return std::all_of(listeners.begin(), listeners.end(), [](auto* l) { return l->isEnabled(); });
}

// The content rectangle in the world, then flipped to a top-left origin.
platform::Rect screen_bounds(const Node& node) {
  platform::Rect world = node.getNodeToWorldTransform().apply(platform::Rect(platform::Vec2::zero(), node.getContentSize()));
  float height = platform::Director::getInstance()->getDesignResolutionSize().height;
  // World y grows upwards, so the top edge is getMaxY: at a design height of 1000, a node from y
  // 100 to y 180 gets 1000 - 180 = 820.
  return platform::Rect(world.origin.x, height - world.getMaxY(), world.size.width, world.size.height);
}

void add(Node& node, const std::string& id, bool parents_visible, std::vector<NodeRecord>& out) {
  NodeRecord record;
  record.node = &node;
  record.id = id;
  record.role = role_of(node);
  if (auto* label = dynamic_cast<platform::Label*>(&node)) record.text = label->getString();
  if (auto* sprite = dynamic_cast<platform::Sprite*>(&node)) record.frame = sprite->getFrameName();
  record.visible = parents_visible && node.isVisible();
  record.enabled = listeners_enabled(node);
  record.bounds = screen_bounds(node);
  record.z = node.getLocalZOrder();
  // Stored before the recursion, which is what puts parents before their children.
  out.push_back(record);
  const auto& children = node.getChildren();
  std::vector<std::string> names = segments(children);
  for (size_t i = 0; i < children.size(); ++i) add(*children[i], id + "/" + names[i], record.visible, out);
}

}  // namespace

std::vector<NodeRecord> collect_tree() {
  std::vector<NodeRecord> out;
  std::vector<Node*> top = roots();
  std::vector<std::string> names = segments(top);
  // Top nodes start from visible, so only their own flag counts; a left-out scene's flag is not
  // looked at.
  for (size_t i = 0; i < top.size(); ++i) add(*top[i], names[i], true, out);
  // Children below z 0 are drawn before their parent.
  std::map<const Node*, int> drawn;
  if (platform::Scene* scene = platform::Director::getInstance()->getRunningScene()) {
    // The map's size before the insertion is the node's place: 0 for the first drawn, then 1.
    scene->walkInDrawingOrder([&drawn](Node& node) { drawn.emplace(&node, int(drawn.size())); });
  }
  for (NodeRecord& record : out) record.order = drawn[record.node];
  return out;
}

bool find_node(const std::string& id, NodeRecord& found) {
  // The first record with this id wins; without one, found stays as it was.
  for (NodeRecord& record : collect_tree()) {
    if (record.id == id) {
      found = record;
      return true;
    }
  }
  return false;
}

std::string node_id(const Node* node) {
  if (!node) return "";
  for (const NodeRecord& record : collect_tree()) {
    // Only addresses are compared, the given node is not read; an unnamed running scene has no
    // record and gives "" too.
    if (record.node == node) return record.id;
  }
  return "";
}

}  // namespace desktop
