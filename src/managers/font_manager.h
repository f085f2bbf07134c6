#pragma once
// Font numbers to font files and the size to draw them at.
//
// The game names its fonts by small numbers ("font 1"); the manager answers
// with the file (found through the "fonts" search paths), whether it is a
// TrueType file, and the size for the asset set chosen at start-up
// (ge_cur_resolution_class). add_label asks it for every label.
//
//   font_descriptor font = get_font_manager()->get_font_descriptor(1);
//   // font.file "intro_m.fnt", font.size 95 (MD) or 142 (HD)
#include <string>

#include "platform/base/ref.h"

struct font_descriptor {
  std::string file;     // empty for an unknown font number
  bool is_ttf = false;  // a TrueType file: size is its point size
  int size = 0;         // a bitmap font: its line height
};

// A TrueType file ends in ".ttf" after at least one character of name.
bool is_ttf_font_name(const std::string& file);

class FontManager : public platform::Ref {
 public:
  virtual void base_init() {}
  virtual font_descriptor get_font_descriptor(int id) const = 0;

 protected:
  FontManager() = default;
};
