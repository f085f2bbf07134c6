/*
 * Turns the stored design number into the colours of message boxes, limiting it to the five known
 * designs on the way.
 */
#include "ui/message_box_colours.h"

#include <algorithm>

#include "base/registry.h"
#include "storage/db.h"
#include "storage/store_guard.h"

namespace {

constexpr unsigned kDefaultDesign = 4;
constexpr float kOkButtonShade = 0.7f;

}  // namespace

unsigned current_design() {
  DB* store = get_db_manager();
  if (!store) return kDefaultDesign;
  int design = guarded_or("getLayoutIdx", int(kDefaultDesign), [&] { return store->getLayoutIdx(); });
  // A negative index becomes a huge unsigned number in the cast, so it ends up as 4 as well.
  return std::min(static_cast<unsigned>(design), kDefaultDesign);
}

platform::Color3B message_band_colour(unsigned design) {
  static constexpr platform::Color3B kBands[] = {
      {104, 0, 197}, {214, 18, 63}, {17, 161, 43}, {0, 101, 167}, {255, 114, 0}};
  // Limited again because callers may pass a number that did not come from current_design.
  return kBands[std::min(design, kDefaultDesign)];
}

platform::Color4F ok_button_colour(unsigned design) {
  platform::Color4F band(message_band_colour(design));
  // The default orange (255, 114, 0) gives about (0.7, 0.31, 0), always fully opaque.
  return {band.r * kOkButtonShade, band.g * kOkButtonShade, band.b * kOkButtonShade, 1.0f};
}
