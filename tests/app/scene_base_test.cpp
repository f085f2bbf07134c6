// The scene bases: the back key and the one open dialog, the power-saving
// frame rate, the background that follows the engine, the visit record,
// and the backdrop as drawn.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_scene.h"
#include "app/game_scene_manager.h"
#include "base/registry.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/ref_ptr.h"
#include "platform/events/event_dispatcher.h"
#include "platform/events/keyboard_listener.h"
#include "platform/gfx/offscreen.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/texture_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/draw_node.h"
#include "storage/db.h"

namespace {

using platform::Node;

platform::Director& director() { return *platform::Director::getInstance(); }

// A screen with a chosen frame rate and id. Its init takes the full GameScene set-up when an
// engine is registered and otherwise just base_init with a plain colour, so the dialog, frame-rate
// and visit tests need no background images.
class TestScene : public GameScene {
 public:
  // created_scene returns null and destroys the object when init fails. On success the autorelease
  // pool holds the scene until a parent keeps it.
  static TestScene* create(int fps, int id) {
    return created_scene(new TestScene(fps, id), [](TestScene* scene) { return scene->init(); });
  }
  TestScene(int fps, int scene_id) : GameScene(fps), id(scene_id) {}
  // The common set-up with the game engine when there is one.
  bool init() override { return get_game_engine() ? GameScene::init(nullptr) : base_init({0, 9, 37, 255}); }
  int getID() const override { return id; }
  void update_locale() override {}
  void update_after_gift(int) override {}

  int id;
};

// Keeps the visits mask in memory and counts the writes.
class VisitsDB : public DB {
 public:
  int getScenesVisitsState() override { return mask; }
  void updateScenesVisitsState(int value) override { mask = value, ++writes; }
  int mask = 0;
  int writes = 0;
};

// Reports whatever index the test last stored in background, so a test moves the engine on by
// assigning the field.
class StubEngine : public GameEngine {
 public:
  back_grounds get_cur_background() override { return background; }
  back_grounds background = GE_BG_1;
};

// Counts the back switches the screens ask for.
class CountingScenes : public GameSceneManager {
 public:
  void SwitchSceneBack() override { ++backs; }
  int backs = 0;
};

// Puts a counting scene manager in the registry, so a back request shows up as a number instead of
// a real screen change.
class SceneBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director().reset();
    g_sceneManager = &scenes_;
  }
  // The director is reset first, while the registry pointers are still set, so a screen being torn
  // down can still reach what they point to. The pool is drained last to free what the test left
  // in it.
  void TearDown() override {
    director().reset();
    g_sceneManager = nullptr;
    g_dbManager = nullptr;
    g_game_engine = nullptr;
    platform::AutoreleasePool::current().clear();
  }
  // Made and shown as the scene manager shows a screen: inside a plain scene.
  TestScene* show(int fps = 30, int id = 1) {
    TestScene* screen = TestScene::create(fps, id);
    auto* holder = platform::Scene::create();
    holder->addChild(screen);
    director().replaceScene(holder);
    // A step of zero seconds runs a frame without adding idle time. The frame-rate test depends on
    // that, as its 14.9 and 0.2 seconds have to add up to 15.1.
    director().step(0);
    return screen;
  }
  // The pointer returned is not retained for the caller. A test that looks at the dialog after it
  // is closed has to keep its own RefPtr, since the scene lets go of it then.
  Node* dialog_on(TestScene* scene) {
    Node* dialog = Node::create();
    scene->add_dialog(dialog);
    return dialog;
  }
  void back() { director().getEventDispatcher()->injectKeyReleased(platform::kKeyBack); }

  CountingScenes scenes_;
};

TEST_F(SceneBaseTest, BackClosesTheOpenDialogFirstThenLeaves) {
  TestScene* scene = show();
  platform::RefPtr<Node> dialog = dialog_on(scene);
  // This task is never due within the test. It is there so that its disappearance tells a removal
  // with clean-up from a plain detach.
  dialog->scheduleOnce([](float) {}, 5, "pending");
  EXPECT_TRUE(scene->has_openned_dialogs());
  back();
  EXPECT_EQ(scenes_.backs, 0);
  EXPECT_FALSE(scene->has_openned_dialogs());
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_FALSE(dialog->isScheduled("pending"));  // removed with clean-up
  back();
  EXPECT_EQ(scenes_.backs, 1);

  // Backspace is a back key too; other keys and key presses do nothing.
  director().getEventDispatcher()->injectKeyReleased(platform::kKeyBackspace);
  EXPECT_EQ(scenes_.backs, 2);
  // The screen acts on release. If the press counted too, one stroke of the key would go back
  // twice.
  director().getEventDispatcher()->injectKeyPressed(platform::kKeyBack);
  director().getEventDispatcher()->injectKeyReleased(platform::kKeyBack + 1);
  director().getEventDispatcher()->injectKeyReleased(platform::kKeyEnter);
  EXPECT_EQ(scenes_.backs, 2);
}

TEST_F(SceneBaseTest, AChildListenerIsAskedFirstAndMayKeepBackspace) {
  TestScene* scene = show();
  Node* typing = Node::create();
  scene->addChild(typing);
  std::vector<platform::KeyCode> heard;
  auto* keys = platform::KeyboardListener::create();
  // A swallowing listener ends the dispatch at itself, so the screen does not hear the key and
  // backs stays at 0.
  keys->setSwallowKeys(true);
  keys->onKeyReleased = [&](platform::KeyCode key) {
    heard.push_back(key);
    EXPECT_EQ(scenes_.backs, 0);  // before the screen
  };
  director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, typing);
  director().getEventDispatcher()->injectKeyReleased(platform::kKeyBackspace);
  EXPECT_EQ(heard, std::vector<platform::KeyCode>{platform::kKeyBackspace});
  EXPECT_EQ(scenes_.backs, 0);

  // Now the key goes to the child and then on to the screen. The check inside the callback still
  // holds, because the child runs before backs goes from 0 to 1.
  keys->setSwallowKeys(false);
  director().getEventDispatcher()->injectKeyReleased(platform::kKeyBackspace);
  EXPECT_EQ(scenes_.backs, 1);
}

TEST_F(SceneBaseTest, ASecondDialogReplacesTheFirst) {
  TestScene* scene = show();
  platform::RefPtr<Node> first = dialog_on(scene);
  platform::RefPtr<Node> second = dialog_on(scene);
  // Adding the second dialog closes the first, which keeps the scene at one open dialog.
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(second->getParent(), scene);
  EXPECT_EQ(scene->get_dialog(), second.get());
  scene->close_all_dialogs();
  scene->close_all_dialogs();  // nothing left to close
  EXPECT_EQ(second->getParent(), nullptr);
  EXPECT_FALSE(scene->has_openned_dialogs());
}

TEST_F(SceneBaseTest, FrameRateDropsAfterFifteenIdleSecondsAndComesBack) {
  TestScene* scene = show(30);
  EXPECT_FLOAT_EQ(director().getAnimationInterval(), 1.0f / 30);
  // The limit is 15 seconds: 14.9 stays at 30 frames, and 0.2 more makes 15.1, which drops the
  // rate to 10 and the interval to 0.1.
  scene->update_freeze_state(14.9f);
  EXPECT_EQ(scene->get_cur_frame_rate(), 30);
  scene->update_freeze_state(0.2f);
  EXPECT_EQ(scene->get_cur_frame_rate(), 10);
  EXPECT_FLOAT_EQ(director().getAnimationInterval(), 0.1f);
  int changes = director().getAnimationIntervalChanges();
  // Once the rate has dropped, idle time is no longer added, so it reads 15.1 and not 115.1, and
  // the interval is not set again.
  scene->update_freeze_state(100);
  EXPECT_FLOAT_EQ(scene->get_freeze_time(), 15.1f);  // stops growing
  EXPECT_EQ(director().getAnimationIntervalChanges(), changes);
  scene->reset_freeze_state();
  EXPECT_EQ(scene->get_cur_frame_rate(), 30);
  EXPECT_FLOAT_EQ(director().getAnimationInterval(), 1.0f / 30);
  EXPECT_FLOAT_EQ(scene->get_freeze_time(), 0);

  TestScene* slow = show(10);
  // The count is read after show, because showing a screen may set the interval itself. A screen
  // already at 10 frames has no lower rate to go to, so neither freezing nor waking touches the
  // director.
  changes = director().getAnimationIntervalChanges();
  slow->update_freeze_state(20);
  slow->update_freeze_state(1);
  slow->reset_freeze_state();
  EXPECT_EQ(director().getAnimationIntervalChanges(), changes);
}

TEST_F(SceneBaseTest, VisitsAreRecordedUntilTheSixScreensAreAllSeen) {
  struct Case {
    int stored, id, expected;
    bool written;
  };
  // A visit sets the bit 1 << id. 0x37 lacks bit 3, so screen 3 gives 0x37 | 0x08 = 0x3F. Once the
  // low six bits are all set nothing more is written, not even bit 6; while some are missing,
  // higher ids are still recorded, as in 0x01 | 0x40 = 0x41.
  const Case cases[] = {{0x37, 3, 0x3F, true}, {0x3F, 6, 0x3F, false}, {0x3F, 2, 0x3F, false},
                        {0x01, 6, 0x41, true}, {0x41, 7, 0xC1, true},  {0xFF, 0, 0xFF, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    platform::RefPtr<VisitsDB> store(new VisitsDB);
    // Gives up the reference that came with new, leaving the RefPtr as the owner.
    store->release();
    store->mask = c.stored;
    g_dbManager = store.get();
    show(30, c.id);
    EXPECT_EQ(store->mask, c.expected);
    EXPECT_EQ(store->writes, c.written ? 1 : 0);
    // The screen is dropped while its store is still registered, and the next case starts without
    // either.
    director().reset();
    g_dbManager = nullptr;
  }
}

class BackgroundTest : public SceneBaseTest {
 protected:
  void SetUp() override {
    SceneBaseTest::SetUp();
    auto& files = platform::FileUtils::instance();
    files.setAssetRoot(STARLOOM_ASSETS_DIR);
    files.setSearchPaths({"images"});
    engine_ = new StubEngine;
    engine_->release();
    g_game_engine = engine_.get();
  }
  // The base goes first, because it drops the screen and clears the engine pointer. After that the
  // engine and the textures can go without a live screen using them.
  void TearDown() override {
    SceneBaseTest::TearDown();
    engine_.reset();
    platform::FileUtils::instance().setSearchPaths({});
    platform::TextureCache::instance().removeAllTextures();
  }
  platform::RefPtr<StubEngine> engine_;
};

TEST_F(BackgroundTest, InitNeedsTheGameEngine) {
  g_game_engine = nullptr;
  platform::RefPtr<TestScene> scene(new TestScene(30, 1));
  scene->release();
  // GameScene::init is called by its qualified name, since the override in TestScene would fall
  // back to base_init without an engine.
  EXPECT_FALSE(scene->GameScene::init(nullptr));
}

TEST_F(BackgroundTest, CoversTheMiddleOfTheScreenAndCrossFadesWhenTheEngineMovesOn) {
  // Set before show, because the set-up of the screen reads the index.
  engine_->background = GameEngine::GE_BG_3;
  TestScene* scene = show();
  platform::Sprite* first = scene->get_background();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(scene->get_background_index(), GameEngine::GE_BG_3);
  EXPECT_EQ(first->getLocalZOrder(), GameScene::kBackgroundZOrder);
  const platform::Size& screen = scene->getContentSize();
  platform::Rect box = first->getBoundingBox();
  // The picture has to span the full width and at least 80 percent of the height, give or take
  // half a unit for rounding, so strips above and below may stay uncovered.
  EXPECT_TRUE(box.size.width >= screen.width - 0.5f && box.size.height >= 0.8f * screen.height - 0.5f);
  EXPECT_NEAR(box.getMidX(), screen.width / 2, 0.5f);
  EXPECT_NEAR(box.getMidY(), screen.height / 2, 0.5f);
  float scale = first->getScale();

  size_t children = scene->getChildrenCount();
  scene->change_background();  // same index: nothing new
  EXPECT_EQ(scene->getChildrenCount(), children);
  EXPECT_EQ(scene->get_background(), first);

  engine_->background = GameEngine::GE_BG_4;
  // The fade removes the old sprite from the scene, so it is held here for its final scale to be
  // read.
  platform::RefPtr<platform::Sprite> old(first);
  scene->change_background();
  platform::Sprite* next = scene->get_background();
  ASSERT_NE(next, first);
  // The new picture starts transparent at 0.7 of the normal scale and grows to full, while the old
  // one grows to 1.3. The two steps below make 3 seconds, enough for both to finish.
  EXPECT_EQ(next->getOpacity(), 0);
  EXPECT_NEAR(next->getScale(), 0.7f * scale, 1e-5);
  director().step(1.5f);
  director().step(1.5f);
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_NEAR(old->getScale(), 1.3f * scale, 1e-4);
  EXPECT_EQ(next->getOpacity(), 255);
  EXPECT_NEAR(next->getScale(), scale, 1e-5);
}

TEST(CreatedScene, IsAutoreleasedWhenSetUpAndDestroyedAtOnceWhenNot) {
  // Reports its own destruction through a flag that lives outside the object, so the flag can be
  // read afterwards.
  struct Probe : TestScene {
    explicit Probe(bool* destroyed) : TestScene(30, 1), destroyed(destroyed) {}
    ~Probe() override { *destroyed = true; }
    bool* destroyed;
  };
  for (bool set_up : {true, false}) {
    SCOPED_TRACE(set_up);
    bool destroyed = false;
    Probe* made = created_scene(new Probe(&destroyed), [&](Probe* scene) { return scene->init() && set_up; });
    EXPECT_EQ(made != nullptr, set_up);
    // Checked before the pool is drained: a failed set-up must have destroyed the scene already,
    // while a good one is still alive and goes with the drain, as nothing else retained it.
    EXPECT_EQ(destroyed, !set_up);
    platform::AutoreleasePool::current().clear();
    EXPECT_TRUE(destroyed);
  }
}

TEST(SceneBackdrop, FillsTheWholeScreenBehindEverything) {
  platform::test::Offscreen screen(64, 48);
  ASSERT_TRUE(screen.ready());
  // No engine is registered here, so init paints the plain base_init colour, and its 0, 9, 37 are
  // the values checked at the four corners and the centre of the 64 by 48 frame.
  TestScene* scene = TestScene::create(30, 1);
  auto* holder = platform::Scene::create();
  holder->addChild(scene);
  director().runWithScene(holder);
  platform::Image frame = screen.frame();
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {63, 0}, {63, 47}, {0, 47}, {32, 24}}) {
    const uint8_t* pixel = platform::test::pixelAt(frame, x, y);
    EXPECT_EQ(pixel[0], 0) << x << "," << y;
    EXPECT_EQ(pixel[1], 9) << x << "," << y;
    EXPECT_EQ(pixel[2], 37) << x << "," << y;
  }
}

}  // namespace
