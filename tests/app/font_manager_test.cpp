/*
 * Pins the file and size of each font id in two asset sets, and which file names count as
 * TrueType. The set is picked by the global ge_cur_resolution_class, so the lookups switch it
 * first and TearDown puts it back to 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "managers/game_font_manager.h"
#include "base/registry.h"
#include "platform/base/autorelease_pool.h"

namespace {

class FontTable : public ::testing::Test {
 protected:
  void SetUp() override { fonts = GameFontManager::create(); }
  void TearDown() override {
    ge_cur_resolution_class = 0;
    platform::AutoreleasePool::current().clear();
  }
  GameFontManager* fonts = nullptr;
};

TEST_F(FontTable, FilesAndSizesPerAssetSet) {
  // Both sizes are written out because no single ratio links them: 70 to 105 is 1.5 times, 88 to
  // 142 is not.
  const struct {
    int id;
    const char* file;
    int md, hd;
  } rows[] = {
      {0, "opensans.fnt", 70, 105},
      {1, "intro_m.fnt", 95, 142},
      {2, "intro_b.fnt", 204, 306},
      {3, "mark.fnt", 88, 142},
  };
  ASSERT_NE(fonts, nullptr);
  for (const auto& row : rows) {
    for (int set : {0, 1}) {
      ge_cur_resolution_class = set;
      font_descriptor font = fonts->get_font_descriptor(row.id);
      EXPECT_EQ(font.file, row.file);
      EXPECT_FALSE(font.is_ttf);
      EXPECT_EQ(font.size, set == 0 ? row.md : row.hd) << "font " << row.id << " set " << set;
    }
  }
}

TEST_F(FontTable, UnknownFontGivesEmptyDescriptor) {
  // Tries the ids next to both ends of 0..3 and one far outside.
  for (int id : {-1, 4, 1000}) {
    font_descriptor font = fonts->get_font_descriptor(id);
    EXPECT_TRUE(font.file.empty());
    EXPECT_EQ(font.size, 0);
  }
}

TEST(FontFileKind, TrueTypeNeedsANameBeforeTheSuffix) {
  EXPECT_TRUE(is_ttf_font_name("a.ttf"));
  EXPECT_TRUE(is_ttf_font_name("opensans.ttf"));
  EXPECT_FALSE(is_ttf_font_name(".ttf"));
  // The suffix comparison is case-sensitive.
  EXPECT_FALSE(is_ttf_font_name("opensans.TTF"));
  EXPECT_FALSE(is_ttf_font_name("opensans.fnt"));
  EXPECT_FALSE(is_ttf_font_name("ttf"));
}

}  // namespace
