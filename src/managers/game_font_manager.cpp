/*
 * Uses the font number as an index into a table filled by init(), then picks the size for the
 * current asset set and scales it for bitmap fonts.
 */
#include "managers/game_font_manager.h"

#include "base/registry.h"
#include "platform/base/create.h"

GameFontManager* GameFontManager::create() { return platform::createAndInit<GameFontManager>(); }

bool GameFontManager::init() {
  base_init();
  // A row's position is its font number, so inserting or reordering rows renumbers the fonts.
  fonts = {
      {"opensans.fnt", 80, 120},
      {"intro_m.fnt", 108, 162},
      {"intro_b.fnt", 232, 348},
      {"mark.fnt", 100, 162},
  };
  return true;
}

font_descriptor GameFontManager::get_font_descriptor(int id) const {
  if (id < 0 || static_cast<size_t>(id) >= fonts.size()) {
    game_log("GameFontManager: no font " + std::to_string(id));
    return {};
  }
  const extended_font_descriptor& row = fonts[static_cast<size_t>(id)];
  // Any class other than 0 takes the HD size.
  int nominal = ge_cur_resolution_class == 0 ? row.size_md : row.size_hd;
  font_descriptor out{row.file, is_ttf_font_name(row.file), nominal};
  if (!out.is_ttf) {
    // Bitmap fonts are baked with this much of the nominal size as line height.
    float scaled = static_cast<float>(nominal) * 0.88f;
    // The cast drops the fraction: 162 gives 142.56 and so 142, not 143.
    out.size = static_cast<int>(scaled);
  }
  return out;
}
