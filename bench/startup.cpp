// Start-up: from just before `starloom --offscreen --marks` is started to
// the mark it prints once the main menu's first frame has finished
// (glFinish), split into its phases (desktop/startup_marks.h).
// Goal: at most 100 ms over the floor, the 1.1 s of delays the splash asks
// for plus the load frame plus the window and context. The splash runs at
// 10 fps, so its timers fire up to a frame late: that lateness is reported
// and kept out of the goal. A returning player (warm file cache, the
// stores made) is the figure; a first start is reported beside it.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "figures.h"

extern char** environ;

namespace {

constexpr double kSplashDelays = 1.1;
constexpr double kLoadDelay = 0.1;
constexpr double kMenuDelay = 1.0;
constexpr double kGoalOverFloor = 0.100;
constexpr int kRuns = 5;

double monotonic() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Mark {
  double at;
  std::string what;
};

// Starts the program, reads its marks up to the menu's, then ends it
// (SIGTERM: the orderly exit). The first mark is the benchmark's own start.
std::vector<Mark> run_program(const std::string& data) {
  std::string assets = STARLOOM_ASSETS_DIR;
  std::vector<std::string> args = {STARLOOM_PROGRAM, "--offscreen", "--marks", "--data", data, "--assets", assets};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  std::vector<Mark> marks;
  pid_t pid = 0;
  marks.push_back({monotonic(), "start"});
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  if (spawned != 0) {
    close(pipe_fds[0]);
    return {};
  }
  FILE* in = fdopen(pipe_fds[0], "r");
  char line[4096];
  while (std::fgets(line, sizeof line, in)) {
    std::string text(line);
    if (!text.starts_with("mark ")) continue;
    std::istringstream words(text.substr(5));
    Mark mark{};
    words >> mark.at;
    std::getline(words >> std::ws, mark.what);
    marks.push_back(mark);
    if (mark.what == "menu") break;
  }
  kill(pid, SIGTERM);
  while (std::fgets(line, sizeof line, in)) {
  }
  std::fclose(in);
  int status = 0;
  waitpid(pid, &status, 0);
  if (marks.back().what != "menu") return {};
  return marks;
}

struct Phases {
  std::vector<std::pair<std::string, double>> rows;  // in order, seconds
  double total = 0, floor = 0, lateness = 0, hidden = 0, load_frame = 0, window = 0;
  double over() const { return total - floor - lateness; }
};

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

double step_dt(const std::string& what) { return std::stod(what.substr(5)); }

// The phases of one run's marks.
Phases phases_of(const std::vector<Mark>& marks) {
  Phases p;
  auto at = [&](auto&& test) {
    for (const Mark& m : marks) {
      if (test(m.what)) return m.at;
    }
    return marks.back().at;
  };
  double start = marks.front().at;
  double main_at = at([](const std::string& w) { return w == "main"; });
  double window = at([](const std::string& w) { return w == "window"; });
  double splash = at([](const std::string& w) { return has(w, "SwitchSceneForward(GE_SPLASH_SCENE)"); });
  // The steps: the load frame is the first; the menu's is the last.
  std::vector<const Mark*> begins, ends;
  for (const Mark& m : marks) {
    if (m.what.starts_with("step ")) begins.push_back(&m);
    if (m.what.starts_with("stepped ")) ends.push_back(&m);
  }
  double load_begin = begins.front()->at, load_end = ends.front()->at;
  double menu_begin = begins.back()->at, menu_stepped = ends.back()->at, menu = marks.back().at;
  p.rows.push_back({"process start to main", main_at - start});
  p.rows.push_back({"window and context", window - main_at});
  p.rows.push_back({"start-up steps", splash - window});
  p.rows.push_back({"splash build and the 0.1 s wait", load_begin - splash});
  const char* load_logs[][2] = {{"GameSoundManager::create is OK", "load: fonts and sounds"},
                                {"GameAdsManager::create is OK", "load: ads"},
                                {"GameServicesManager::create is OK", "load: game services"},
                                {"load_spritesheets() OK", "load: sprite sheets"}};
  double before = load_begin;
  for (auto& log : load_logs) {
    double logged = at([&](const std::string& w) { return has(w, log[0]); });
    p.rows.push_back({log[1], logged - before});
    before = logged;
  }
  p.rows.push_back({"load: achievements, engine, splash drawn", load_end - before});
  // The wait as the loop counted it: the dt of every step after the load
  // frame's, the menu's included; the first holds the load frame's time.
  double counted = 0;
  for (size_t i = 1; i < begins.size(); ++i) counted += step_dt(begins[i]->what);
  p.load_frame = load_end - load_begin;
  p.hidden = std::min(p.load_frame, step_dt(begins[1]->what));
  p.rows.push_back({"the 1.0 s wait (wall)", menu_begin - load_end});
  p.rows.push_back({"menu build and first frame submitted", menu_stepped - menu_begin});
  p.rows.push_back({"menu first frame raster (glFinish)", menu - menu_stepped});
  p.window = window - main_at;
  p.total = menu - start;
  p.floor = kSplashDelays + p.load_frame + p.window;
  double wait_late = (load_begin - splash) - kLoadDelay;
  double menu_late = counted - kMenuDelay;
  p.lateness = std::max(0.0, wait_late) + std::max(0.0, menu_late);
  p.rows.push_back({"timer lateness (0.1 s wait)", wait_late});
  p.rows.push_back({"timer lateness (1.0 s wait, as counted)", menu_late});
  p.rows.push_back({"load time hidden inside the 1.0 s wait", p.hidden});
  return p;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void report(bench::Figures& out, const std::string& who, const std::vector<Phases>& runs, bool tables) {
  std::vector<std::string> rows;
  for (size_t i = 0; i < runs[0].rows.size(); ++i) {
    std::vector<double> values;
    for (const Phases& run : runs) values.push_back(run.rows[i].second);
    double value = median(values) * 1000;
    out.value(who + ": " + runs[0].rows[i].first, value, "ms");
    rows.push_back(runs[0].rows[i].first + "\t" + std::to_string(value));
  }
  auto pick = [&](auto field) {
    std::vector<double> values;
    for (const Phases& run : runs) values.push_back(field(run));
    return median(values) * 1000;
  };
  out.value(who + ": total to the menu's first frame", pick([](const Phases& p) { return p.total; }), "ms");
  out.value(who + ": floor (1.1 s + load frame + window)", pick([](const Phases& p) { return p.floor; }), "ms");
  out.at_most(who + ": over the floor, lateness apart", pick([](const Phases& p) { return p.over(); }),
              kGoalOverFloor * 1000, "ms");
  if (tables) out.series("startup_phases.tsv", "phase\tms", rows);
}

}  // namespace

int main() {
  bench::Figures out("startup");
  out.machine();
  std::string data = std::filesystem::temp_directory_path() / ("starloom-bench-startup-" + std::to_string(getpid()));
  std::vector<Phases> first, returning;
  for (int i = 0; i < kRuns; ++i) {
    std::filesystem::remove_all(data);
    auto marks = run_program(data);
    if (marks.empty()) break;
    first.push_back(phases_of(marks));
    marks = run_program(data);
    if (marks.empty()) break;
    returning.push_back(phases_of(marks));
  }
  std::filesystem::remove_all(data);
  if (first.empty() || returning.empty()) {
    std::fprintf(stderr, "bench_startup: %s gave no menu mark\n", STARLOOM_PROGRAM);
    return 1;
  }
  report(out, "returning", returning, true);
  report(out, "first start", first, false);
  return 0;
}
