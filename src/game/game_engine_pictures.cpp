// File names of the progress pictures.
#include <string>

#include "game/game_engine.h"

// Maps progress values to picture files: backgrounds 1 to 9 give BG-2 to BG-10 and other values
// BG-1, while a planet without its own case gets the earth picture.
std::string GameEngine::get_background_name2(back_grounds background) {
  int k = background;
  if (k < 1 || k > 9) return "BG-1.webp";
  return "BG-" + std::to_string(k + 1) + ".webp";
}

std::string GameEngine::get_planet_name(ge_planets planet) {
  switch (planet) {
    case GE_GREEN_PLANET:
      return "green_planet.png";
    case GE_PLANET_2:
      return "planet2.png";
    case GE_PLANET_3:
      return "planet3.png";
    case GE_PLANET_4:
      return "planet4.png";
    case GE_PLANET_5:
      return "planet5.png";
    default:
      return "earth.png";
  }
}
