/*
 * Loads small sheets from the fixtures folder and checks which frames and textures the two caches
 * hold afterwards. A sheet names its texture, so adding one goes through the texture cache, and
 * the frames then keep that texture in use. Some tests write altered sheets or archives to a
 * temporary folder and point the search path there. The caches, search paths and texture key are
 * shared by the whole process, so what a test leaves in them has to be cleared before the next
 * one.
 */
#include "platform/resources/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/autorelease_pool.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/image.h"
#include "platform/resources/texture_archive.h"
#include "platform/resources/texture_cache.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "platform/io/test_files.h"
#include "platform/scene/sprite.h"
#include "support/log_capture.h"

namespace platform {
namespace {

const std::string kFixtures = std::string(STARLOOM_FIXTURES_DIR) + "/gfx/";

class SpriteFrameCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { FileUtils::instance().setSearchPaths({kFixtures}); }
  // Frames go first because they hold textures, then the pool, then the textures themselves. The
  // search paths are emptied last so that the next suite does not find these fixtures.
  void TearDown() override {
    SpriteFrameCache::instance().removeAll();
    AutoreleasePool::current().clear();  // no frame ends here to release what the test made
    TextureCache::instance().removeAllTextures();
    FileUtils::instance().setSearchPaths({});
  }
  SpriteFrameCache& cache = SpriteFrameCache::instance();
};

TEST_F(SpriteFrameCacheTest, SheetLoadsFramesAndRemovesThem) {
  ASSERT_TRUE(cache.addSpriteFramesWithFile("tiles.plist"));
  EXPECT_EQ(cache.frameCount(), 5u);

  SpriteFrame* trimmed = cache.getSpriteFrameByName("green_trim.png");
  ASSERT_NE(trimmed, nullptr);
  // The rectangle is the 8 x 8 part kept in the texture, while the original size is the 16 x 16
  // picture before trimming; the offset places the one within the other.
  EXPECT_EQ(trimmed->getRect(), Rect(16, 0, 8, 8));
  EXPECT_EQ(trimmed->getOffset(), Vec2(2, -2));
  EXPECT_EQ(trimmed->getOriginalSize(), Size(16, 16));
  EXPECT_FALSE(trimmed->isRotated());
  EXPECT_TRUE(cache.getSpriteFrameByName("blue_rot.png")->isRotated());
  EXPECT_EQ(trimmed->getTexture()->pixelWidth(), 64);
  EXPECT_EQ(cache.getSpriteFrameByName("no_such.png"), nullptr);

  cache.removeSpriteFramesFromFile("tiles.plist");
  EXPECT_EQ(cache.frameCount(), 0u);
  EXPECT_FALSE(cache.isSheetLoaded("tiles.plist"));
  AutoreleasePool::current().clear();  // as at the end of a frame
  // Drops just the textures nobody uses. Frames still waiting in the pool would count as users, so
  // clearing the pool has to come before this.
  TextureCache::instance().removeUnusedTextures();
  EXPECT_EQ(TextureCache::instance().count(), 0u);
}

// Both sheets have a frame called red.png, and the later one takes the name over. Adding the first
// sheet again changes nothing, so red.png still belongs to the second when the first is removed:
// the other four of its five frames go and one is left.
TEST_F(SpriteFrameCacheTest, RemovingASheetKeepsFramesAnotherSheetTookOver) {
  ASSERT_TRUE(cache.addSpriteFramesWithFile("tiles.plist"));
  ASSERT_TRUE(cache.addSpriteFramesWithFile("second_sheet.plist"));
  ASSERT_TRUE(cache.addSpriteFramesWithFile("tiles.plist"));  // already there: not read again
  cache.removeSpriteFramesFromFile("tiles.plist");
  SpriteFrame* red = cache.getSpriteFrameByName("red.png");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->getRect(), Rect(2, 2, 8, 8));
  EXPECT_EQ(cache.frameCount(), 1u);
}

TEST_F(SpriteFrameCacheTest, TexturesInUseSurviveTheCleanUp) {
  ASSERT_TRUE(cache.addSpriteFramesWithFile("tiles.plist"));
  // With the pool empty, the frames in the cache are what keeps the texture alive through the
  // clean-up.
  AutoreleasePool::current().clear();
  TextureCache::instance().removeUnusedTextures();
  EXPECT_EQ(TextureCache::instance().count(), 1u);
  // The same file by another name is the same texture.
  Texture* direct = TextureCache::instance().addImage(kFixtures + "tiles.png");
  // The sheet found the texture through the search path and this call uses the full path; equal
  // pointers show that both names lead to one cache entry.
  EXPECT_EQ(direct, cache.getSpriteFrameByName("red.png")->getTexture());
}

// Each case names a sheet and a part of the message expected for it. Failure must leave the frame
// count at zero and the sheet unmarked, or a later add would take it as already loaded.
TEST_F(SpriteFrameCacheTest, BrokenSheetsLogOneLineAndAddNothing) {
  struct Case {
    const char* file;
    const char* reason;
  };
  const Case cases[] = {
      {"malformed.plist", "malformed XML"},
      {"truncated.plist", "malformed XML"},
      {"bad_number.plist", "bad frame entry"},
      {"frame_outside.plist", "frame9.png' lies outside the texture"},
      {"missing_texture.plist", "no_such_texture.png did not load"},
      {"broken_texture.plist", "broken.png did not load"},
      {"no_such_sheet.plist", "file not found"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(cache.addSpriteFramesWithFile(c.file)) << c.file;
    EXPECT_EQ(cache.frameCount(), 0u) << c.file;
    EXPECT_FALSE(cache.isSheetLoaded(c.file));
    ASSERT_FALSE(log.lines.empty()) << c.file;
    // The last line is checked because a texture that fails to load may log a line of its own
    // before the sheet's.
    const std::string& last = log.lines.back();
    EXPECT_NE(last.find(c.file), std::string::npos) << last;
    EXPECT_NE(last.find(c.reason), std::string::npos) << last;
  }
}

TEST_F(SpriteFrameCacheTest, PreloadingDecodesEachTextureOnceAndLeavesBrokenSheetsToTheAdd) {
  // tiles and second_sheet share one texture; the broken ones must not stop the rest.
  cache.preloadTextures({"tiles.plist", "second_sheet.plist", "broken_texture.plist", "no_such_sheet.plist"});
  // Two good sheets share one texture and the other two give none, so four names leave a single
  // entry.
  EXPECT_EQ(TextureCache::instance().count(), 1u);
  Texture* preloaded = TextureCache::instance().addImage("tiles.png");
  EXPECT_EQ(cache.frameCount(), 0u);  // frames only come with the add
  ASSERT_TRUE(cache.addSpriteFramesWithFile("tiles.plist"));
  // The same pointer shows that the add used the preloaded texture instead of decoding the file
  // again.
  EXPECT_EQ(cache.getSpriteFrameByName("red.png")->getTexture(), preloaded);
  // Starts after the preloading, so the two lines counted below come from the add alone.
  LogCapture log;
  EXPECT_FALSE(cache.addSpriteFramesWithFile("broken_texture.plist"));
  ASSERT_EQ(log.lines.size(), 2u);  // the texture's line, then the sheet's
  EXPECT_NE(log.lines[1].find("broken.png did not load"), std::string::npos) << log.lines[1];
}

TEST_F(SpriteFrameCacheTest, ATextureSmallerThanItsSheetSaysAddsNothing) {
  TempDir dir;
  auto plist = *FileUtils::instance().readString(kFixtures + "tiles.plist");
  // The seven characters of {64,64} are replaced by a larger size. The frames still fit the stated
  // 128 x 128, so the sheet parses, and the mismatch shows up against the real 64 x 64 texture.
  plist.replace(plist.find("{64,64}"), 7, "{128,128}");
  putFile(dir, "grown.plist", plist);
  putFile(dir, "tiles.png", *FileUtils::instance().readString(kFixtures + "tiles.png"));
  FileUtils::instance().setSearchPaths({dir.path()});
  LogCapture log;
  EXPECT_FALSE(cache.addSpriteFramesWithFile("grown.plist"));
  EXPECT_EQ(cache.frameCount(), 0u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("grown.plist: texture tiles.png is smaller than the sheet says"),
            std::string::npos)
      << log.lines[0];
}

// Packs the texture with a four-part key and tries the same sheet with no key, with a wrong one
// and with the right one. The earlier failures must not be remembered, since the last try has to
// succeed without clearing any cache.
TEST_F(SpriteFrameCacheTest, ProtectedSheetNeedsTheKey) {
  auto dir = std::filesystem::temp_directory_path() / "starloom-gfx-ptex";
  std::filesystem::create_directories(dir);
  std::string error;
  auto png = FileUtils::instance().readBytes(kFixtures + "tiles.png");
  ASSERT_TRUE(png);
  TextureKey key = {11, 22, 33, 44};
  auto archive = encodeTextureArchive(*png, key, error);
  ASSERT_TRUE(archive);
  FileUtils::writeFile((dir / "tiles.ptex").string(),
                       std::string(archive->begin(), archive->end()));
  auto plist = *FileUtils::instance().readString(kFixtures + "tiles.plist");
  // The closing tag is part of the search so that the match is a whole string value, but just the
  // nine characters of the name are replaced and the tag stays.
  plist.replace(plist.find("tiles.png</string>"), 9, "tiles.ptex");
  FileUtils::writeFile((dir / "protected.plist").string(), plist);
  FileUtils::instance().setSearchPaths({dir.string()});

  clearTextureKey();
  {
    LogCapture log;
    EXPECT_FALSE(cache.addSpriteFramesWithFile("protected.plist"));
    ASSERT_GE(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("texture key part 0 is not set"), std::string::npos);
  }
  // Adds 1 to the last part alone, so parts 11, 22 and 33 are right and 45 stands where 44
  // belongs. One wrong part is enough for a refusal.
  for (int i = 0; i < 4; ++i) setTextureKeyPart(i, key[size_t(i)] + (i == 3));
  {
    LogCapture log;
    EXPECT_FALSE(cache.addSpriteFramesWithFile("protected.plist"));
    ASSERT_GE(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("wrong texture key or damaged archive"), std::string::npos);
  }
  setTextureKeyPart(3, key[3]);
  EXPECT_TRUE(cache.addSpriteFramesWithFile("protected.plist"));
  const Image& pixels = cache.getSpriteFrameByName("red.png")->getTexture()->image();
  // Reading a pixel proves that the picture was really decoded, not just that the sheet was
  // accepted.
  EXPECT_EQ(pixels.at(1, 1)[0], 255);

  // A cut archive is refused with the file named, even with the right key.
  FileUtils::writeFile((dir / "cut.ptex").string(),
                       std::string(archive->begin(), archive->begin() + 40));
  {
    LogCapture log;
    EXPECT_EQ(TextureCache::instance().addImage("cut.ptex"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cut.ptex: not a texture archive"), std::string::npos);
  }
  // The key outlives the test, so it is cleared for those that follow.
  clearTextureKey();
  std::filesystem::remove_all(dir);
}

TEST_F(SpriteFrameCacheTest, SpritesTakeTheFrameSizeAndAnimateThroughFrames) {
  ASSERT_TRUE(cache.addSpriteFramesWithFile("tiles.plist"));
  Director::getInstance()->reset();
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  Sprite* sprite = Sprite::createWithSpriteFrameName("green_trim.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(16, 16));  // untrimmed size
  EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such.png"), nullptr);
  EXPECT_EQ(Sprite::create("no_such_file.png"), nullptr);
  EXPECT_EQ(Sprite::create("tiles.png")->getContentSize(), Size(64, 64));

  // Each frame lasts half a second. After the first step of 0.1 s the first frame shows; the
  // second step brings the total to 0.6 s, which is past 0.5 and into the second frame.
  auto* animation = Animation::create(
      {cache.getSpriteFrameByName("blue_rot.png"), cache.getSpriteFrameByName("frame9.png")}, 0.5f);
  scene->addChild(sprite);
  sprite->runAction(Animate::create(animation));
  Director::getInstance()->step(0.1f);
  EXPECT_EQ(sprite->getSpriteFrame(), cache.getSpriteFrameByName("blue_rot.png"));
  // The content size follows the frame on show, so it changes from the 16 x 16 the sprite was made
  // with.
  EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
  Director::getInstance()->step(0.5f);
  EXPECT_EQ(sprite->getSpriteFrame(), cache.getSpriteFrameByName("frame9.png"));
  // Lets go of the scene and its sprite before the fixture empties the caches.
  Director::getInstance()->reset();
}

}  // namespace
}  // namespace platform
