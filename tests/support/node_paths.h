#pragma once
// Finding a node as a player would point at it: by a path of names below a
// root, and the world point to tap at its middle.
#include <string>

#include "platform/scene/node.h"

namespace node_paths {

// The descendant of `root` at a path of names ("panel/cell_3/content");
// null when a step is missing.
platform::Node* find(platform::Node* root, const std::string& path);
// The world point at the middle of a node's content.
platform::Vec2 world_centre(const platform::Node* node);

}  // namespace node_paths
