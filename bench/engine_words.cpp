// The game engine on a large word base.
//
// GuessAndNext: booking a guessed word and setting the next one, on a base
// of 100,000 words; the counter median_ms is the median of single calls
// (goal: under 2 ms).
// DrawBatch/N: drawing a batch of 100 from an empty pool (the word ids are
// read from the base, the simple words picked out, the batch drawn) at two
// base sizes; the cost should grow no faster than the base.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/locales.h"
#include "base/registry.h"
#include "game/engine_services.h"
#include "game/game_engine.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/ref_ptr.h"
#include "platform/resources/file_utils.h"
#include "storage/db.h"

namespace {

using Clock = std::chrono::steady_clock;

class NoServices : public EngineServices {
 public:
  void submit_score(int) override {}
  void check_for_achievement(bool, int, float, float, bool, bool, unsigned, unsigned) override {}
  void set_on_reward_received_handler(RewardHandler) override {}
};

bool run_sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

// `count` words, three in ten simple, eight associations each, with the
// schema and index the content build gives the shipped bases.
bool make_word_base(const std::string& path, int count) {
  std::string sql =
      "BEGIN;"
      "CREATE TABLE word (_id INTEGER PRIMARY KEY, word TEXT, difficulty INTEGER, passed TEXT);"
      "CREATE TABLE definition (word_id INTEGER, definition TEXT);"
      "CREATE TABLE settings (name TEXT, value TEXT);"
      "INSERT INTO settings VALUES ('version', '" +
      std::to_string(DB::kEnWordsVersion) +
      "');"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
      std::to_string(count) +
      ") "
      "INSERT INTO word SELECT i, 'WORD' || (i % 1000), CASE WHEN i % 10 < 3 THEN 1 ELSE 2 END, NULL FROM n;"
      "WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < 8) "
      "INSERT INTO definition SELECT _id, 'HINT' || j FROM word, k;"
      "CREATE INDEX definition_word_id ON definition (word_id);"
      "COMMIT;";
  return run_sql(path, sql);
}

// A running game on a generated English base in a fresh folder.
class BenchGame {
 public:
  explicit BenchGame(int words) {
    std::string pattern = (std::filesystem::temp_directory_path() / "starloom-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) ? pattern + "/" : std::string();
    std::string assets = folder_ + "assets/";
    std::filesystem::create_directories(assets);
    std::filesystem::create_directories(folder_ + "writable/");
    std::string built = std::string(STARLOOM_ASSETS_DIR) + "/db/";
    std::filesystem::copy_file(built + "settings.db", assets + "settings.db");
    std::filesystem::copy_file(built + "ruwords.db", assets + "ruwords.db");
    if (!make_word_base(assets + "enwords.db", words)) return;
    auto& files = platform::FileUtils::instance();
    files.setSearchPaths({assets});
    files.setWritablePath(folder_ + "writable/");
    ge_cur_locale = GE_LOCALE_EN;
    EngineServices::setCurrent(&services_);
    db_ = DB::create();
    g_dbManager = db_.get();
    if (db_) engine_ = GameEngine::create();
    platform::AutoreleasePool::current().clear();
    if (!engine_) return;
    engine_->set_random(GameRandom::fixed(7));
    engine_->load();
    engine_->startGame();
  }
  ~BenchGame() {
    engine_.reset();
    g_dbManager = nullptr;
    db_.reset();
    EngineServices::setCurrent(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  GameEngine* engine() const { return engine_.get(); }

 private:
  std::string folder_;
  NoServices services_;
  platform::RefPtr<DB> db_;
  platform::RefPtr<GameEngine> engine_;
};

double median(std::vector<double>& samples) {
  if (samples.empty()) return 0;
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

void GuessAndNext(benchmark::State& state) {
  BenchGame game(100000);
  GameEngine* engine = game.engine();
  if (!engine || !engine->has_word()) {
    state.SkipWithError("no game on the generated base");
    return;
  }
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    engine->set_cur_word_guessed(false);
    engine->set_new_current_word();
    samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  state.counters["median_ms"] = median(samples);
}
BENCHMARK(GuessAndNext)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawBatch(benchmark::State& state) {
  BenchGame game(static_cast<int>(state.range(0)));
  GameEngine* engine = game.engine();
  if (!engine || !engine->has_word()) {
    state.SkipWithError("no game on the generated base");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    engine->load();  // an empty pool, as after a start
    state.ResumeTiming();
    engine->fillCurWordArray();
    benchmark::DoNotOptimize(engine->get_next_words().data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(DrawBatch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
