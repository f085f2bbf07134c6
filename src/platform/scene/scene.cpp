/*
 * Sizes a scene from the director's design resolution at init, before the base init runs.
 */
#include "platform/scene/scene.h"

#include "platform/base/create.h"
#include "platform/runtime/director.h"

namespace platform {

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
  setContentSize(Director::getInstance()->getDesignResolutionSize());
  return Node::init();
}

}  // namespace platform
