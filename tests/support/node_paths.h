#pragma once
// Finding a node as a player would point at it: by a path of names below a
// root, and the world point to tap at its middle; and the nodes a path
// cannot reach, having no name.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace node_paths {

// The descendant of `root` at a path of names ("panel/cell_3/content");
// null when a step is missing.
platform::Node* find(platform::Node* root, const std::string& path);
// The world point at the middle of a node's content.
platform::Vec2 world_centre(const platform::Node* node);

// The paths of the nodes at and below `root` without a name ("/menu/?").
// Labels are not looked into (their letters are their text), nor the nodes
// `whole` answers true for (a piece whose parts its own code names).
std::vector<std::string> unnamed(platform::Node* root,
                                 const std::function<bool(const platform::Node&)>& whole = {});

}  // namespace node_paths
