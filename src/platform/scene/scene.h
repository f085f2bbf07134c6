#pragma once
// The root of a tree the director can run.
// No transitions between scenes.
//
// The root of a tree the director can run. A new scene is as large as the
// design resolution, anchored at its lower-left corner.
#include "platform/scene/node.h"

namespace platform {

class Scene : public Node {
 public:
  static Scene* create();  // autoreleased; nullptr if init() fails
  bool init() override;
};

}  // namespace platform
