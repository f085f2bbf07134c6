// The cost of the page check run on a word base at install and at every
// load (PRAGMA quick_check), on the shipped bases; the connection is opened
// anew each time, as the store does. Goal: a few milliseconds, well below
// what a player notices at start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "storage/file_check.h"
#include "storage/sql_database.h"

namespace {

void QuickCheck(benchmark::State& state, const char* name) {
  std::string path = std::string(STARLOOM_ASSETS_DIR) + "/db/" + name;
  for (auto _ : state) {
    SqlDatabase db(path, false);
    std::string answer = quick_check(db);
    if (answer != "ok") {
      state.SkipWithError(("the shipped base fails its check: " + answer).c_str());
      break;
    }
    benchmark::DoNotOptimize(answer);
  }
}

BENCHMARK_CAPTURE(QuickCheck, ruwords, "ruwords.db")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QuickCheck, enwords, "enwords.db")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
