#pragma once
// Each test starts and ends with a clean director and a running scene.
#include <gtest/gtest.h>

#include "platform/base/autorelease_pool.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

namespace platform::testing {

class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director()->reset();
    scene_ = Scene::create();
    director()->runWithScene(scene_);
  }
  void TearDown() override { director()->reset(); }

  static Director* director() { return Director::getInstance(); }
  Scene* scene() const { return scene_; }

  void step(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) director()->step(dt);
  }

  // A running child of the scene.
  Node* addNode(Node* parent = nullptr, int z = 0) {
    Node* node = Node::create();
    (parent ? parent : scene_)->addChild(node, z);
    return node;
  }

 private:
  Scene* scene_ = nullptr;
};

}  // namespace platform::testing
