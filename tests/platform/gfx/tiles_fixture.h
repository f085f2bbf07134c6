#pragma once
// Tests that draw from the fixture sheet tiles.plist (fixtures/gfx): the
// sheet is loaded before each case; the director, caches and search paths
// are left as new after it.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/autorelease_pool.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/runtime/director.h"

namespace platform::test {

class TilesSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::instance().setSearchPaths({std::string(STARLOOM_FIXTURES_DIR) + "/gfx/"});
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("tiles.plist"));
  }
  void TearDown() override {
    Director::getInstance()->reset();
    AutoreleasePool::current().clear();
    SpriteFrameCache::instance().removeAll();
    TextureCache::instance().removeAllTextures();
    FileUtils::instance().setSearchPaths({});
  }
};

}  // namespace platform::test
