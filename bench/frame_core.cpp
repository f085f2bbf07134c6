// One frame of the platform core under a busy scene: 1,000 nodes, each
// turning under an action, with a keyed timer and a touch listener, drawn
// through the null renderer, and one tap dispatched to all of them.
// Goal: a median frame of at most 0.2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/actions/repeat.h"
#include "platform/actions/rotate_actions.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/touch_listener.h"
#include "platform/render/null_renderer.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

namespace {

using namespace platform;

void buildScene(int count, int& ticks) {
  Director* director = Director::getInstance();
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  for (int i = 0; i < count; ++i) {
    Node* node = Node::create();
    node->setContentSize({20, 20});
    node->setPosition(static_cast<float>(i % 27 * 20), static_cast<float>(i / 27 * 20));
    scene->addChild(node, i % 3);
    node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    node->schedule([&ticks](float) { ++ticks; }, "tick", 0.5f);
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [node](Touch* touch) {
      // Declines, so every listener is asked.
      return !node->isVisible() && node->getBoundingBox().containsPoint(touch->getLocation());
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  }
}

void BM_FrameOfThousandNodes(benchmark::State& state) {
  Director* director = Director::getInstance();
  director->reset();
  NullRenderer renderer;
  director->setRenderer(&renderer);
  int ticks = 0;
  buildScene(static_cast<int>(state.range(0)), ticks);
  director->step(1.0f / 60);
  for (auto _ : state) {
    director->getEventDispatcher()->injectTap({270, 480});
    director->step(1.0f / 60);
  }
  benchmark::DoNotOptimize(ticks);
  state.counters["drawn"] = static_cast<double>(renderer.visited().size());
  director->reset();
}

// scripts/bench runs it with repetitions and reports the median.
BENCHMARK(BM_FrameOfThousandNodes)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
