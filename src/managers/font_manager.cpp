/*
 * Tells TrueType files by their last four characters, case-sensitively: "a.ttf" passes, "a.TTF"
 * does not.
 */
#include "managers/font_manager.h"

bool is_ttf_font_name(const std::string& file) {
  return file.size() > 4 && file.compare(file.size() - 4, 4, ".ttf") == 0;
}
