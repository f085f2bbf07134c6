#pragma once
// The game's four fonts, all bitmap fonts:
//   0 "opensans.fnt"  70 (MD) / 105 (HD)
//   1 "intro_m.fnt"   95 / 142
//   2 "intro_b.fnt"  204 / 306
//   3 "mark.fnt"      88 / 142
// The sizes are the table's nominal ones; bitmap fonts are drawn at 0.88 of
// them, TrueType files at the nominal size. A number outside the table gives
// an empty descriptor (logged).
#include <string>
#include <vector>

#include "managers/font_manager.h"

class GameFontManager : public FontManager {
 public:
  struct extended_font_descriptor {
    std::string file;
    int size_md = 0;  // asset set 0
    int size_hd = 0;  // asset set 1
  };

  // Autoreleased; never null but when memory runs out.
  static GameFontManager* create();
  bool init();
  font_descriptor get_font_descriptor(int id) const override;

 private:
  std::vector<extended_font_descriptor> fonts;
};
