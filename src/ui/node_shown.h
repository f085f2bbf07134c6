#pragma once
// Whether a player can see a node: it and every node above it are visible
// and it is in the running scene. Synthetic taps (keyboard play) check it
// first, so they never land on whatever lies under a hidden widget.
namespace platform {
class Node;
}

bool is_node_shown(const platform::Node* node);
