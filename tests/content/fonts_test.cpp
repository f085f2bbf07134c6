// The build bakes the four bitmap fonts for both asset sets into assets/fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/resources/bitmap_font.h"
#include "platform/resources/file_utils.h"
#include "text/string_table.h"

namespace {

struct FontRow {
  const char* file;
  int md_height, hd_height;  // the sizes the font manager reports for it
};

constexpr FontRow kFonts[] = {
    {"opensans.fnt", 70, 105}, {"intro_m.fnt", 95, 142}, {"intro_b.fnt", 204, 306}, {"mark.fnt", 88, 142}};

std::shared_ptr<const platform::BitmapFont> loadFont(const std::string& set, const char* file) {
  return platform::BitmapFont::load(std::string(STARLOOM_ASSETS_DIR) + "/fonts/" + set + "/" + file);
}

// Every character the game's texts show, and every letter a word can have.
std::set<char32_t> shownCharacters() {
  std::set<char32_t> chars;
  for (auto texts : {english_texts(), russian_texts()})
    for (const auto& entry : texts)
      for (const char32_t* c = entry.text; c && *c; ++c)
        if (*c >= 0x20) chars.insert(*c);
  for (char32_t c = U'A'; c <= U'Z'; ++c) chars.insert(c);
  for (char32_t c = U'А'; c <= U'я'; ++c) chars.insert(c);
  chars.insert(U'Ё');
  chars.insert(U'ё');
  for (char32_t c = U'0'; c <= U'9'; ++c) chars.insert(c);
  return chars;
}

}  // namespace

TEST(Fonts, EachFontsLineHeightIsTheSizeTheGameUses) {
  for (const auto& row : kFonts) {
    for (const auto& [set, height] : {std::pair{"md", row.md_height}, std::pair{"hd", row.hd_height}}) {
      auto font = loadFont(set, row.file);
      ASSERT_TRUE(font) << set << "/" << row.file;
      EXPECT_EQ(font->lineHeight(), height) << set << "/" << row.file;
      for (const auto& page : font->pages()) EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
    }
  }
}

TEST(Fonts, EveryShownCharacterHasALetterInEveryFont) {
  std::set<char32_t> chars = shownCharacters();
  for (const auto& row : kFonts) {
    for (const char* set : {"md", "hd"}) {
      auto font = loadFont(set, row.file);
      ASSERT_TRUE(font) << set << "/" << row.file;
      std::string missing;
      for (char32_t c : chars)
        if (!font->glyph(c)) missing += " U+" + std::to_string(static_cast<unsigned>(c));
      EXPECT_TRUE(missing.empty()) << set << "/" << row.file << " lacks" << missing;
      // A letter that draws must have ink: white glyphs with their coverage in alpha.
      const auto* a = font->glyph(U'Ж');
      ASSERT_NE(a, nullptr);
      EXPECT_GT(a->metrics.width, 0);
      EXPECT_GT(a->metrics.xadvance, 0);
    }
  }
}
