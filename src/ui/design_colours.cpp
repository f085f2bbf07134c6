/*
 * Looks up a design's deep or light colour in two parallel tables, where the same index belongs to
 * the same design.
 */
#include "ui/design_colours.h"

#include <algorithm>

namespace {

// The last index of both tables; larger numbers are clamped to it, so design 9 gets the colours of
// design 4.
constexpr unsigned kDefaultDesign = 4;

}  // namespace

platform::Color4B design_deep_colour(unsigned design) {
  static constexpr platform::Color4B kDeep[] = {
      {104, 0, 197, 255}, {214, 18, 63, 255}, {17, 161, 43, 255}, {0, 101, 167, 255}, {255, 114, 0, 255}};
  return kDeep[std::min(design, kDefaultDesign)];
}

platform::Color4B design_light_colour(unsigned design) {
  static constexpr platform::Color4B kLight[] = {
      {234, 30, 241, 255}, {243, 104, 62, 255}, {37, 189, 32, 255}, {0, 155, 254, 255}, {255, 187, 0, 255}};
  return kLight[std::min(design, kDefaultDesign)];
}
