// The splash's load_resources, step by step as the delegate takes them,
// with the first load_spritesheets (all eleven sheets) on its own, for the
// MD set (720 x 1280) and the HD set (1080 x 2400), each in a fresh process
// with a GL context current. The sheets' cost is split into reading the
// file, deciphering (XXTEA), inflating and decoding the picture; texture
// upload is lazy (first draw), so it is a phase of its own.
// Goal: load_resources at most 100 ms for MD and 200 ms for HD.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "app/spritesheets.h"
#include "base/registry.h"
#include "figures.h"
#include "game/game_engine.h"
#include "game_harness.h"
#include "managers/game_font_manager.h"
#include "managers/game_sound_manager.h"
#include "platform/base/log.h"
#include "platform/base/xxtea.h"
#include "platform/resources/image.h"
#include "platform/resources/resource_path.h"
#include "platform/resources/texture_archive.h"
#include "platform/resources/texture_cache.h"
#include "services/game_ads_manager.h"
#include "services/game_services_manager.h"

namespace {

constexpr int kRuns = 5;

struct Step {
  const char* name;
  std::function<bool()> run;
};

template <class Manager>
bool made(Manager*& global, const std::function<Manager*()>& factory) {
  global = factory();
  if (global) global->retain();
  return global != nullptr;
}

// The delegate's load_resources, one timed step each (kept in its order).
std::vector<Step> load_steps(const ManagerFactories& f) {
  return {
      {"fonts", [&] { return made(g_fontManager, f.fonts); }},
      {"sounds", [&] { return made(g_soundManager, f.sounds); }},
      {"ads", [&] { return made(g_adManager, f.ads); }},
      {"game services", [&] { return made(g_servicesManager, f.services); }},
      {"sprite sheets", [] { return load_spritesheets(GE_MAIN_MENU_SCENE), true; }},
      {"achievement listener", [] { return g_servicesManager->set_onload_achievement_listener([] {}), true; }},
      {"achievements", [] { return g_servicesManager->load_achievements(), true; }},
      {"game engine", [&] { return made(g_game_engine, f.engine); }},
      {"stored game", [] { return g_game_engine->load(), true; }},
      {"engine handlers",
       [] {
         g_game_engine->set_on_gift_received_handler([](int) {});
         g_game_engine->set_on_reward_received_handler([] {});
         return true;
       }},
  };
}

struct SheetCost {
  double read = 0, decipher = 0, inflate = 0, decode = 0;
};

// Each sheet's picture again, its parts timed apart.
SheetCost sheet_cost() {
  SheetCost cost;
  std::string error;
  auto key = platform::textureKey(error);
  for (const spritesheet_entry& sheet : g_spritesheets) {
    std::string plist = sheet.file;
    std::string path = platform::findResource(plist.substr(0, plist.size() - 6) + ".ptex");
    double t0 = bench::now_seconds();
    auto bytes = platform::FileUtils::instance().readBytes(path);
    double t1 = bench::now_seconds();
    if (!bytes || !key) continue;
    // The cipher alone, over a copy of the payload's words.
    std::vector<uint32_t> words((bytes->size() - 16) / 4);
    std::memcpy(words.data(), bytes->data() + 16, words.size() * 4);
    double t2 = bench::now_seconds();
    platform::btea(words.data(), -int(words.size()), key->data());
    double t3 = bench::now_seconds();
    auto file = platform::decodeTextureArchive(*bytes, *key, error);
    double t4 = bench::now_seconds();
    if (!file) continue;
    auto image = platform::decodeImage(*file, error);
    double t5 = bench::now_seconds();
    cost.read += t1 - t0;
    cost.decipher += t3 - t2;
    cost.inflate += (t4 - t3) - (t3 - t2);  // the archive's decoding less its cipher
    cost.decode += t5 - t4;
  }
  return cost;
}

// Every texture in the cache uploaded, as the first draws would.
double upload_all() {
  double t0 = bench::now_seconds();
  for (const spritesheet_entry& sheet : g_spritesheets) {
    std::string plist = sheet.file;
    if (auto* texture = platform::TextureCache::instance().addImage(plist.substr(0, plist.size() - 6) + ".ptex")) {
      texture->glName();
    }
  }
  glFinish();
  return bench::now_seconds() - t0;
}

// One set in this process: writes one line of milliseconds to `out`.
void measure(int width, int height, const std::string& data, int out) {
  bench::Game game(width, height, data);
  ManagerFactories factories = ManagerFactories::defaults();
  if (!game.start(factories)) std::exit(1);
  platform::setLogSink([](const std::string&) {});
  game.step(0.05f);  // the splash shown, its timer not yet due
  std::vector<double> ms;
  double total = 0;
  for (Step& step : load_steps(factories)) {
    double t0 = bench::now_seconds();
    if (!step.run()) std::exit(1);
    double took = bench::now_seconds() - t0;
    total += took;
    ms.push_back(took * 1000);
  }
  ms.push_back(total * 1000);
  SheetCost cost = sheet_cost();
  for (double part : {cost.read, cost.decipher, cost.inflate, cost.decode, upload_all()}) ms.push_back(part * 1000);
  std::string line;
  for (double value : ms) line += std::to_string(value) + " ";
  line += "\n";
  if (write(out, line.data(), line.size()) < 0) std::exit(1);
}

std::vector<double> run_in_child(int width, int height, const std::string& data) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    measure(width, height, data, fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buffer[512];
  ssize_t got;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(got));
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  std::vector<double> values;
  for (char* p = text.data(); *p && *p != '\n';) {
    char* end = nullptr;
    values.push_back(std::strtod(p, &end));
    if (end == p) break;
    p = end;
  }
  return values;
}

void report(bench::Figures& out, const char* set, int width, int height, double goal) {
  // A returning player: the first run makes the stores and warms the file cache.
  std::string data = std::filesystem::temp_directory_path() / ("starloom-bench-load-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  run_in_child(width, height, data);
  std::vector<std::vector<double>> runs;
  for (int i = 0; i < kRuns; ++i) runs.push_back(run_in_child(width, height, data));
  std::filesystem::remove_all(data);
  const char* names[] = {"fonts", "sounds", "ads", "game services", "sprite sheets (all eleven)",
                         "achievement listener", "achievements", "game engine", "stored game", "engine handlers",
                         "load_resources", "sheets one by one: reading the files", "sheets one by one: deciphering",
                         "sheets one by one: inflating", "sheets one by one: decoding the pictures", "sheets: texture upload (lazy)"};
  std::vector<std::string> rows;
  for (size_t i = 0; i < std::size(names); ++i) {
    std::vector<double> values;
    for (auto& run : runs) {
      if (i < run.size()) values.push_back(run[i]);
    }
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    double median = values[values.size() / 2];
    std::string name = std::string(set) + ": " + names[i];
    if (i == 10) {
      out.at_most(name, median, goal, "ms");
    } else {
      out.value(name, median, "ms");
    }
  }
}

}  // namespace

int main() {
  bench::Figures out("load_resources");
  out.machine();
  report(out, "MD", 720, 1280, 100);
  report(out, "HD", 1080, 2400, 200);
  return 0;
}
