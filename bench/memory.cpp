// Resident memory after ten minutes of play with the HD set: the game at
// 1080 x 2400 (which picks HD), each of 600 s of game time drawn with the
// GL renderer (ten frames a second), most of it on the play screen with a
// word in play and the rest on the bonus, settings and menu screens, as the
// desktop program runs it (textures drop their pixels after upload).
// Goal: VmRSS at most 150 MB. Beside it RssAnon, RssFile, VmHWM and the
// texture cache's own bytes; the eleven sheets stay loaded, the loose
// pictures of the screens left are gone.
#include <fstream>
#include <sstream>

#include "app/game_scene_manager.h"
#include "app/spritesheets.h"
#include "base/registry.h"
#include "figures.h"
#include "game_harness.h"
#include "platform/base/log.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/runtime/device.h"
#include "player.h"

namespace {

constexpr float kStep = 0.1f;

// A line of /proc/self/status in megabytes.
double status_mb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (!line.starts_with(field + ":")) continue;
    std::istringstream words(line.substr(field.size() + 1));
    double kb = 0;
    words >> kb;
    return kb / 1024;
  }
  return 0;
}

void drawn(bench::Game& game, double seconds) {
  for (double t = 0; t + kStep / 2 < seconds; t += kStep) game.step(kStep);
}

}  // namespace

int main() {
  bench::Figures out("memory");
  out.machine();
  platform::Device::setLanguageCode("en");
  platform::Texture::setDropPixelsAfterUpload(true);
  bench::Game game(1080, 2400);
  platform::setLogSink([](const std::string&) {});
  game.step(0);  // the context's first frame: Mesa's own baseline
  double baseline = status_mb("VmRSS");
  out.value("VmRSS with the window and GL context only", baseline, "MB");
  if (!game.start_to_menu()) return 1;
  out.note("asset set", ge_cur_resolution_class == 1 ? "HD" : "MD");
  out.value("VmRSS at the menu, the sheets loaded", status_mb("VmRSS"), "MB");
  bench::Player player;
  player.through_tutorial();
  std::vector<std::string> rows;
  double played = 0;
  auto stay = [&](const char* where, double seconds) {
    drawn(game, seconds);
    played += seconds;
    rows.push_back(std::string(where) + "\t" + std::to_string(played) + "\t" + std::to_string(status_mb("VmRSS")));
  };
  for (int minute = 0; minute < 8; ++minute) {
    stay("play", 60);
    if (minute == 0) out.value("VmRSS after the first minute of play", status_mb("VmRSS"), "MB");
  }
  get_scene_manager()->SwitchSceneForward(GE_GIFT_SCENE);
  stay("bonus", 30);
  get_scene_manager()->SwitchSceneForward(GE_SETTINGS_SCENE);
  stay("settings", 30);
  get_scene_manager()->SwitchSceneForward(GE_MAIN_MENU_SCENE);
  stay("menu", 30);
  get_scene_manager()->SwitchSceneForward(GE_PLAY_SCENE);
  stay("play", 30);

  out.value("game time drawn", played, "s");
  out.at_most("VmRSS after the run", status_mb("VmRSS"), 150, "MB");
  out.value("RssAnon", status_mb("RssAnon"), "MB");
  out.value("RssFile", status_mb("RssFile"), "MB");
  out.value("VmHWM (the peak)", status_mb("VmHWM"), "MB");
  auto& textures = platform::TextureCache::instance();
  out.value("texture cache: textures", double(textures.count()), "");
  out.value("texture cache: CPU pixel bytes", double(textures.pixelBytes()) / (1 << 20), "MB");
  out.value("texture cache: all textures as RGBA", double(textures.textureBytes()) / (1 << 20), "MB");
  out.value("window framebuffers, estimated (two of colour + depth-stencil)", 1080.0 * 2400 * 8 * 2 / (1 << 20), "MB");
  int sheets = 0;
  for (const spritesheet_entry& sheet : g_spritesheets) {
    sheets += platform::SpriteFrameCache::instance().isSheetLoaded(sheet.file);
  }
  out.value("sheets loaded at the end", sheets, "of 11");
  out.value("splash still cached", textures.holds("splash.webp") ? 1 : 0, "");
  // What stands between the figure and its goal, from the figures above.
  double textures_mb = double(textures.textureBytes()) / (1 << 20);
  char floor[200];
  std::snprintf(floor, sizeof floor, "%.0f MB: the context alone %.0f MB and the textures as RGBA %.0f MB",
                baseline + textures_mb, baseline, textures_mb);
  out.note("the floor under VmRSS", floor);
  out.series("memory.tsv", "screen\tgame_seconds\tvmrss_mb", rows);
  return 0;
}
