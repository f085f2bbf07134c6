#include "node_paths.h"

namespace node_paths {

platform::Node* find(platform::Node* root, const std::string& path) {
  platform::Node* node = root;
  size_t from = 0;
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

}  // namespace node_paths
