#pragma once
// What a benchmark reports: each figure beside the goal it is held against,
// on stdout, and (when STARLOOM_BENCH_OUT names a folder) as rows of
// figures.tsv and series files there, for scripts/bench's report.
//
//   Figures out("startup");
//   out.at_most("menu over floor", 0.061, 0.100, "s");   // value, goal
//   out.note("LP_NUM_THREADS", "unset");                 // context, no goal
//   out.series("startup_phases.tsv", "phase\tseconds", rows);
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

class Figures {
 public:
  explicit Figures(std::string group) : group_(std::move(group)) {
    const char* dir = std::getenv("STARLOOM_BENCH_OUT");
    if (dir && *dir) dir_ = dir;
  }

  // A figure held to an upper limit: printed with its ratio to the goal.
  void at_most(const std::string& name, double value, double goal, const std::string& unit) {
    double ratio = goal > 0 ? value / goal : 0;
    std::printf("%-44s %12.3f %-3s goal <= %g (%.2f of it)%s\n", name.c_str(), value, unit.c_str(), goal, ratio,
                value <= goal ? "" : "  MISSED");
    row(name, std::to_string(value), std::to_string(goal), unit, value <= goal ? "met" : "missed");
  }
  // A figure with no goal of its own (a phase, a count beside the goals).
  void value(const std::string& name, double value, const std::string& unit) {
    std::printf("%-44s %12.3f %s\n", name.c_str(), value, unit.c_str());
    row(name, std::to_string(value), "", unit, "");
  }
  void note(const std::string& name, const std::string& text) {
    std::printf("%-44s %s\n", name.c_str(), text.c_str());
    row(name, text, "", "", "");
  }
  // A table for a plot: a header line and rows, tab-separated.
  void series(const std::string& file, const std::string& header, const std::vector<std::string>& rows) const {
    if (dir_.empty()) return;
    std::ofstream out(dir_ + "/" + file);
    out << header << '\n';
    for (const std::string& line : rows) out << line << '\n';
  }
  // The machine beside the figures: the software rasteriser's threads
  // overlap the next frame's logic on a small machine.
  void machine() {
    note("cores", std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
    const char* threads = std::getenv("LP_NUM_THREADS");
    note("LP_NUM_THREADS", threads && *threads ? threads : "unset (one per core)");
  }

 private:
  void row(const std::string& name, const std::string& value, const std::string& goal, const std::string& unit,
           const std::string& verdict) {
    if (dir_.empty()) return;
    std::ofstream out(dir_ + "/figures.tsv", std::ios::app);
    out << group_ << '\t' << name << '\t' << value << '\t' << goal << '\t' << unit << '\t' << verdict << '\n';
  }

  std::string group_;
  std::string dir_;
};

}  // namespace bench
