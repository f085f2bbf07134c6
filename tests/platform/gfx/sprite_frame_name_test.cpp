// Sprites tell what they show: the automation tree reads it.
#include <gtest/gtest.h>

#include "platform/actions/animate.h"
#include "platform/base/autorelease_pool.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace platform {
namespace {

// The name has three sources here: the sheet frame, the picture file when no sheet is involved,
// and whichever frame an action or a direct call set last.
TEST(SpriteFrameName, IsTheSheetFrameOrThePictureFileAndFollowsAnimation) {
  FileUtils::instance().setSearchPaths({std::string(STARLOOM_FIXTURES_DIR) + "/gfx/"});
  auto& cache = SpriteFrameCache::instance();
  ASSERT_TRUE(cache.addSpriteFramesWithFile("tiles.plist"));
  Director::getInstance()->reset();
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);

  Sprite* sprite = Sprite::createWithSpriteFrameName("green_trim.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getFrameName(), "green_trim.png");
  EXPECT_EQ(Sprite::create("tiles.png")->getFrameName(), "tiles.png");
  EXPECT_EQ(Sprite::create()->getFrameName(), "");
  sprite->setSpriteFrame("blue_rot.png");
  EXPECT_EQ(sprite->getFrameName(), "blue_rot.png");

  scene->addChild(sprite);
  // The single frame lasts 0.5 s, so the step of 0.1 s lands inside it and the name must already
  // have changed.
  sprite->runAction(Animate::create(Animation::create({cache.getSpriteFrameByName("frame9.png")}, 0.5f)));
  Director::getInstance()->step(0.1f);
  EXPECT_EQ(sprite->getFrameName(), "frame9.png");

  // Undone in order of who holds what: the scene with its sprite, the cached frames, the pool,
  // then the textures. The search path is shared, so it is put back as well.
  Director::getInstance()->reset();
  cache.removeAll();
  AutoreleasePool::current().clear();
  TextureCache::instance().removeAllTextures();
  FileUtils::instance().setSearchPaths({});
}

}  // namespace
}  // namespace platform
