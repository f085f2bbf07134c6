#pragma once
// The running scene as the automation driver reports it: every node with a
// stable id, what it is and where it is.
//
// Ids are paths of names from the screen down, joined by '/':
// "MainMenuScene/play_button". The plain engine scene the scene manager
// wraps a screen in is left out, so its children (the screen, the plug-in
// overlays) start the paths; a running scene with a name of its own starts
// them itself. An unnamed node is "#<child index>" (its place among its
// parent's children in drawing order); a name that siblings share gets
// "[n]" from its second use on ("star", "star[1]", ...).
//
// Bounds are in design pixels with the origin at the top left, as in a
// screenshot; visible counts the parents too.
#include <string>
#include <vector>

#include "platform/base/rect.h"

namespace platform {
class Node;
}

namespace desktop {

struct NodeRecord {
  platform::Node* node = nullptr;
  std::string id;
  std::string role;   // screen, dialog, overlay, button, label, sprite, shape, scene, node
  std::string text;   // a label's text (UTF-8)
  std::string frame;  // a sprite's frame or picture file
  bool visible = false;
  bool enabled = true;  // false when the node's listeners are switched off
  platform::Rect bounds;  // x, y from the top left; w, h
  int z = 0;              // local z order
  int order = 0;          // place in drawing order over the whole scene (0 drawn first)
};

// Every node of the running scene, parents before children, siblings in
// drawing order; empty without one.
std::vector<NodeRecord> collect_tree();
// The record of `id`, or false.
bool find_node(const std::string& id, NodeRecord& found);
// The id of a node of the running scene; "" for one outside it.
std::string node_id(const platform::Node* node);

}  // namespace desktop
