/*
 * Checks how a node's displayed opacity and colour come from its own values and those of its
 * parents, and when the colour hook runs. The own value stays as it was set, while the displayed
 * one is multiplied down the tree through parents that have cascading enabled. Changes are made at
 * different levels and moments, so the tests also show that they travel down to nodes already
 * attached.
 */
#include <gtest/gtest.h>

#include <vector>

#include "director_fixture.h"
#include "platform/actions/fade_actions.h"
#include "platform/base/create.h"
#include "platform/scene/node.h"

namespace platform::testing {
namespace {

// Records what the colour hook saw, as the game's hue sprite would use it.
class HookedNode : public Node {
 public:
  static HookedNode* create() { return createAndInit<HookedNode>(); }
  std::vector<int> seenOpacities;
  std::vector<Color3B> seenColors;

 protected:
  // Reads the displayed values and not the own ones, so the lists also show that these are up to
  // date by the time the hook runs.
  void updateColor() override {
    seenOpacities.push_back(getDisplayedOpacity());
    seenColors.push_back(getDisplayedColor());
  }
};

using NodeColor = DirectorTest;

TEST_F(NodeColor, OpacityCascadesOnlyWhereEnabled) {
  struct Case {
    bool parentCascades, middleCascades;
    int leafDisplayed;
  } cases[] = {
      {false, false, 200},
      {true, false, 200},  // the middle does not pass it on
      {false, true, 100},  // 200 × 128 / 255
      {true, true, 50},    // 200 × 128 × 128 / 255 / 255
  };
  for (const auto& c : cases) {
    Node* top = addNode();
    Node* middle = addNode(top);
    Node* leaf = addNode(middle);
    top->setCascadeOpacityEnabled(c.parentCascades);
    middle->setCascadeOpacityEnabled(c.middleCascades);
    // Set from the leaf upwards, so the two later changes have to travel down to a leaf that
    // already has its value.
    leaf->setOpacity(200);
    middle->setOpacity(128);
    top->setOpacity(128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), c.leafDisplayed) << c.parentCascades << c.middleCascades;
    EXPECT_EQ(leaf->getOpacity(), 200);
  }
}

TEST_F(NodeColor, ColourCascadesMultiplying) {
  Node* parent = addNode();
  parent->setCascadeColorEnabled(true);
  parent->setColor({255, 128, 0});
  HookedNode* child = HookedNode::create();
  parent->addChild(child);  // takes the parent's colour when added
  EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 128, 0));
  child->setColor({128, 255, 255});
  EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
  EXPECT_EQ(child->seenColors.back(), Color3B(128, 128, 0));
  EXPECT_EQ(child->getColor(), Color3B(128, 255, 255));
  // Turning the cascade off takes effect on the children at once: the child falls back to its own
  // colour without being set again.
  parent->setCascadeColorEnabled(false);
  EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
}

TEST_F(NodeColor, ANodeMovedOutOfACascadingParentDropsWhatItInherited) {
  Node* faded = addNode();
  faded->setCascadeOpacityEnabled(true);
  faded->setCascadeColorEnabled(true);
  faded->setOpacity(0);
  faded->setColor({255, 0, 0});
  HookedNode* letter = HookedNode::create();
  letter->setOpacity(200);
  faded->addChild(letter);
  ASSERT_EQ(letter->getDisplayedOpacity(), 0);

  // Keeps the letter alive between its two parents, when no parent holds it.
  letter->retain();
  letter->removeFromParent();
  addNode()->addChild(letter);  // a parent that does not cascade
  letter->release();
  EXPECT_EQ(letter->getDisplayedOpacity(), 200);
  EXPECT_EQ(letter->getDisplayedColor(), Color3B::WHITE);
  EXPECT_EQ(letter->seenColors.back(), Color3B::WHITE);  // the hook saw it
}

TEST_F(NodeColor, HookRunsOnEveryRecomputationIncludingInheritedFades) {
  Node* parent = addNode();
  parent->setCascadeOpacityEnabled(true);
  HookedNode* child = HookedNode::create();
  parent->addChild(child);
  // Joining a parent can already run the hook, so the list is emptied to count only what follows.
  child->seenOpacities.clear();

  child->setOpacity(200);
  // The child's own opacity stays 200 during the fade. Half way, the parent has about half its
  // opacity left, which gives the 100, and at the end 0. Starting the action adds no entry of its
  // own.
  parent->runAction(FadeTo::create(1, 0));
  step(0.5f);
  step(0.5f);
  // Own change, then the parent's fade at half way and at the end.
  EXPECT_EQ(child->seenOpacities, (std::vector<int>{200, 100, 0}));
  EXPECT_EQ(child->getDisplayedOpacity(), 0);
}

}  // namespace
}  // namespace platform::testing
