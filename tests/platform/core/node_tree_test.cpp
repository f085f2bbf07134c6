/*
 * Checks the node tree as a whole: drawing order, what removal does to actions and timers, the
 * life hooks during scene switches, and lookups. Drawing is observed through a renderer that
 * records the visited nodes, and the hooks through nodes that write into a shared log. Scene
 * switches run their hooks before replaceScene returns, while the old scene's last reference is
 * given up only with the next frame. Raw node pointers are used throughout, so tests that take a
 * node off stage and use it again retain it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director_fixture.h"
#include "platform/actions/delay_time.h"
#include "platform/base/create.h"
#include "platform/render/null_renderer.h"
#include "platform/scene/node.h"

namespace platform::testing {
namespace {

std::vector<std::string> drawnNames(const NullRenderer& renderer) {
  std::vector<std::string> names;
  for (const Node* node : renderer.visited()) names.push_back(node->getName());
  return names;
}

// Notes the life hooks it gets, in order.
class LoggingNode : public Node {
 public:
  // The log pointer is set only after the node has been initialised, and the hooks use it
  // unchecked, so the node must not enter a scene before this returns.
  static LoggingNode* create(std::vector<std::string>* log, std::string name) {
    auto* node = createAndInit<LoggingNode>();
    node->log_ = log;
    node->setName(name);
    return node;
  }
  // Each hook calls its base version first, so the entry is written once the base has done its
  // part.
  void onEnter() override {
    Node::onEnter();
    log_->push_back(getName() + " enter");
  }
  void onExit() override {
    Node::onExit();
    log_->push_back(getName() + " exit");
  }
  void onBecameRunningScene() override {
    Node::onBecameRunningScene();
    log_->push_back(getName() + " running");
  }
  void onStopRunningScene() override {
    Node::onStopRunningScene();
    log_->push_back(getName() + " stopping");
  }

 private:
  // Not owned. The vector has to outlive the node's last hook, which is why tests with a local log
  // reset the director before they end.
  std::vector<std::string>* log_ = nullptr;
};

using NodeTree = DirectorTest;

TEST_F(NodeTree, DrawsByZOrderThenInsertionWithNegativeZBeforeTheParent) {
  NullRenderer renderer;
  director()->setRenderer(&renderer);
  scene()->setName("scene");
  Node* parent = addNode();
  parent->setName("parent");
  const struct {
    const char* name;
    int z;
  } children[] = {{"a", 1}, {"b", -1}, {"c", 0}, {"d", 1}, {"e", -2}, {"f", 0}};
  // Sorted by z and then by insertion this gives e (-2), b (-1), c and f (0), a and d (1). The
  // parent draws itself between the negative ones and the rest. The hidden node added below is
  // left out together with its child.
  for (const auto& c : children) addNode(parent, c.z)->setName(c.name);
  Node* hidden = addNode(parent, 5);
  hidden->setName("hidden");
  hidden->setVisible(false);
  addNode(hidden)->setName("under hidden");

  step(0.f);
  EXPECT_EQ(drawnNames(renderer),
            (std::vector<std::string>{"scene", "e", "b", "parent", "c", "f", "a", "d"}));

  parent->getChildByName("a")->setLocalZOrder(-5);       // moves to the very front of the list
  // The z stays 0, but the call counts as a new insertion, so c now comes after f.
  parent->reorderChild(parent->getChildByName("c"), 0);  // re-added last among z 0
  step(0.f);
  EXPECT_EQ(drawnNames(renderer),
            (std::vector<std::string>{"scene", "a", "e", "b", "parent", "f", "c", "d"}));
}

TEST_F(NodeTree, RemovalWithCleanupStopsActionsAndTimersOfTheSubtree) {
  for (bool cleanup : {true, false}) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    int fired = 0;
    child->runAction(DelayTime::create(10));
    child->schedule([&](float) { ++fired; }, "tick");
    // Removal gives up the scene's reference, and the subtree is still inspected and perhaps added
    // again afterwards.
    parent->retain();
    parent->removeFromParent(cleanup);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->getNumberOfRunningActions(), cleanup ? 0u : 1u);
    EXPECT_EQ(child->isScheduled("tick"), !cleanup);
    step(1);
    EXPECT_EQ(fired, 0);  // paused or gone, never fired off-stage
    if (!cleanup) {
      scene()->addChild(parent);  // back on stage: resumes
      step(1);
      // Only the step after the return counts: the one spent off stage is not made up for, which
      // would give 2.
      EXPECT_EQ(fired, 1);
    }
    parent->removeFromParent();
    parent->release();
  }
}

TEST_F(NodeTree, SceneSwitchRunsTheHooksOnTheWholeTreeInOrder) {
  std::vector<std::string> log;
  Scene* first = Scene::create();
  first->addChild(LoggingNode::create(&log, "screen1"));
  director()->replaceScene(first);
  Scene* second = Scene::create();
  auto* screen2 = LoggingNode::create(&log, "screen2");
  second->addChild(screen2);
  // Drops the entries from the first scene's start, so the log holds just the switch under test.
  // In it the old tree stops and exits completely before the new one enters.
  log.clear();

  director()->replaceScene(second);
  EXPECT_EQ(director()->getRunningScene(), second);
  EXPECT_EQ(log, (std::vector<std::string>{"screen1 stopping", "screen1 exit", "screen2 enter",
                                           "screen2 running"}));

  log.clear();
  screen2->addChild(LoggingNode::create(&log, "late"));  // joins a running tree: enter only
  EXPECT_EQ(log, (std::vector<std::string>{"late enter"}));
  director()->reset();  // the nodes log into this test's vector
}

TEST_F(NodeTree, SwitchAskedForFromASwitchHookFollowsIt) {
  std::vector<std::string> log;
  Scene* next = Scene::create();
  next->addChild(LoggingNode::create(&log, "next"));
  // Asks for another switch while the director is still in the middle of one. The base hook runs
  // first, so the child has logged "first running" before the request, and the first scene then
  // gets its full stop and exit.
  struct Redirecting : Scene {
    Scene* to = nullptr;
    void onBecameRunningScene() override {
      Scene::onBecameRunningScene();
      Director::getInstance()->replaceScene(to);
    }
  };
  auto* redirecting = new Redirecting();
  redirecting->init();
  // Made with plain new, so init and autorelease are called by hand. The pool takes over the
  // initial reference, and the director keeps the scene from then on.
  redirecting->autorelease();
  redirecting->to = next;
  redirecting->addChild(LoggingNode::create(&log, "first"));

  director()->replaceScene(redirecting);
  EXPECT_EQ(director()->getRunningScene(), next);
  EXPECT_EQ(log, (std::vector<std::string>{"first enter", "first running", "first stopping",
                                           "first exit", "next enter", "next running"}));
  director()->reset();
}

TEST_F(NodeTree, OldSceneSurvivesTheFrameItWasReplacedIn) {
  // Empties the pool so that no waiting reference blurs the counts below. The old scene then has
  // 2: the director's and the one taken here. The step drains the pool and leaves 1.
  AutoreleasePool::current().clear();
  Scene* old = director()->getRunningScene();
  old->retain();
  director()->replaceScene(Scene::create());
  EXPECT_EQ(old->referenceCount(), 2u);  // director's reference waits in the pool
  step(0.f);
  EXPECT_EQ(old->referenceCount(), 1u);
  old->release();
}

TEST_F(NodeTree, RemoveAllChildrenAndLookups) {
  Node* parent = addNode();
  Node* tagged = Node::create();
  // The third argument is either a number, stored as the tag, or a string, stored as the name;
  // each lookup finds its own child.
  parent->addChild(tagged, 0, 7);
  Node* named = Node::create();
  parent->addChild(named, 0, std::string("n"));
  EXPECT_EQ(parent->getChildByTag(7), tagged);
  EXPECT_EQ(parent->getChildByName("n"), named);
  EXPECT_EQ(tagged->getParent(), parent);
  EXPECT_EQ(tagged->getScene(), scene());
  parent->addChild(tagged);  // already has a parent: ignored
  EXPECT_EQ(parent->getChildrenCount(), 2u);
  parent->removeAllChildren();
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  EXPECT_EQ(parent->getChildByTag(7), nullptr);
}

}  // namespace
}  // namespace platform::testing
