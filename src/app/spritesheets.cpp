/*
 * Keeps a table of sprite sheets in step with the screen about to be shown. load_spritesheets
 * gathers the missing sheets, decodes their pictures together, then walks the table to remove
 * unwanted sheets and add wanted ones. The loaded flag in each row carries the state from one call
 * to the next.
 */
#include "app/spritesheets.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/locales.h"
#include "platform/resources/sprite_frame_cache.h"

// The mask has one bit per scene id: 0xFF covers ids 0 to 7, so the splash, id 8, wants none of
// these sheets.
std::array<spritesheet_entry, 11> g_spritesheets = {{
    {"main_0.plist", false, kAnyLocale, 0xFF},
    {"main_1.plist", false, kAnyLocale, 0xFF},
    {"main_2.plist", false, kAnyLocale, 0xFF},
    {"main_3.plist", false, kAnyLocale, 0xFF},
    {"main_4.plist", false, kAnyLocale, 0xFF},
    {"main_5.plist", false, kAnyLocale, 0xFF},
    {"main_6.plist", false, kAnyLocale, 0xFF},
    {"highres_0.plist", false, kAnyLocale, 0xFF},
    {"highres_1.plist", false, kAnyLocale, 0xFF},
    {"achievements_0.plist", false, kAnyLocale, 0xFF},
    {"achievements_1.plist", false, kAnyLocale, 0xFF},
}};

namespace {

void add_sheet(spritesheet_entry& sheet) {
  // The flag takes the call's result, so a sheet that failed is tried again on the next load.
  sheet.loaded = platform::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet.file);
}

bool wanted_by(const spritesheet_entry& sheet, ge_gleamtide_scene_names id) {
  // The range test comes first because shifting by a negative count or by 32 and more is
  // undefined.
  return id >= 0 && id < 32 && (sheet.scenes_mask & (1u << id)) != 0;
}

bool to_add(const spritesheet_entry& sheet, ge_gleamtide_scene_names id) {
  return !sheet.loaded && wanted_by(sheet, id) && (sheet.locale == kAnyLocale || sheet.locale == ge_cur_locale);
}

}  // namespace

void load_spritesheets(ge_gleamtide_scene_names id) {
  // Decoding is most of a sheet's cost: the pictures are decoded together first.
  std::vector<std::string> adding;
  for (const spritesheet_entry& sheet : g_spritesheets) {
    if (to_add(sheet, id)) adding.push_back(sheet.file);
  }
  // A single sheet gains nothing from decoding together and goes straight to add_sheet.
  if (adding.size() > 1) platform::SpriteFrameCache::instance().preloadTextures(adding);
  for (spritesheet_entry& sheet : g_spritesheets) {
    if (sheet.loaded && !wanted_by(sheet, id)) {
      platform::SpriteFrameCache::instance().removeSpriteFramesFromFile(sheet.file);
      sheet.loaded = false;
    } else if (to_add(sheet, id)) {
      add_sheet(sheet);
    }
  }
}

void load_achievement_spritesheets() {
  static constexpr char kPrefix[] = "achievements_";
  for (spritesheet_entry& sheet : g_spritesheets) {
    // Neither scene mask nor locale is tested here. The length leaves out the terminating zero, so
    // just the 13 characters of the prefix are compared.
    if (!sheet.loaded && std::strncmp(sheet.file, kPrefix, sizeof kPrefix - 1) == 0) add_sheet(sheet);
  }
}
