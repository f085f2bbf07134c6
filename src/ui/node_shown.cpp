/*
 * Walks from a running node up to its root, failing at the first hidden one.
 */
#include "ui/node_shown.h"

#include "platform/scene/node.h"

bool is_node_shown(const platform::Node* node) {
  if (!node || !node->isRunning()) return false;
  for (; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}
