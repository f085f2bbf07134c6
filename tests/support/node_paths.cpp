/*
 * Walks a scene tree by node names, to find a node, its middle in world space, or the nodes
 * without a name.
 */
#include "node_paths.h"

#include "platform/scene/label.h"

namespace node_paths {

platform::Node* find(platform::Node* root, const std::string& path) {
  platform::Node* node = root;
  size_t from = 0;
  // For "a/b" the steps are "a" from 0 and "b" from 2; then from is 4, past the size 3, and the
  // loop ends.
  while (node && from <= path.size()) {
    size_t to = path.find('/', from);
    if (to == std::string::npos) to = path.size();
    node = node->getChildByName(path.substr(from, to - from));
    from = to + 1;
  }
  return node;
}

platform::Vec2 world_centre(const platform::Node* node) {
  const platform::Size& size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::vector<std::string> unnamed(platform::Node* root, const std::function<bool(const platform::Node&)>& whole) {
  std::vector<std::string> missing;
  std::function<void(platform::Node*, const std::string&)> walk = [&](platform::Node* node, const std::string& path) {
    // The name is checked before the early return, so a label must have a name itself.
    if (node->getName().empty()) missing.push_back(path + "/?");
    if (dynamic_cast<platform::Label*>(node) || (whole && whole(*node))) return;
    for (platform::Node* child : node->getChildren()) walk(child, path + "/" + node->getName());
  };
  walk(root, "");
  return missing;
}

}  // namespace node_paths
