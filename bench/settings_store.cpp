// The cost of the store's writes on a real settings.db in the game's mode.
//
// SettingsPair: one enciphered updateIntField plus getIntField, against the
// same UPDATE and SELECT run straight through sqlite3 on the same file and
// mode, sampled side by side; counters give both medians and their ratio
// (goal: at most 1.3).
// GuessedWord: every write the engine makes when a word is guessed and the
// next one is set (goal: under 1 ms in all); counters split the word base's
// share from the settings' share.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "base/locales.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/ref_ptr.h"
#include "platform/resources/file_utils.h"
#include "storage/db.h"

namespace {

using Clock = std::chrono::steady_clock;

// A store installed from the built content into a fresh writable folder.
class InstalledStore {
 public:
  InstalledStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "starloom-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) ? pattern + "/" : std::string();
    auto& files = platform::FileUtils::instance();
    files.setSearchPaths({std::string(STARLOOM_ASSETS_DIR) + "/db"});
    files.setWritablePath(folder_);
    ge_cur_locale = GE_LOCALE_EN;
    store_ = DB::create();
    platform::AutoreleasePool::current().clear();
    if (store_) store_->loadWordsBase();
  }
  ~InstalledStore() {
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  DB* store() const { return store_.get(); }
  std::string settings_path() const { return folder_ + "settings.db"; }

 private:
  std::string folder_;
  platform::RefPtr<DB> store_;
};

double median_us(std::vector<double>& samples) {
  if (samples.empty()) return 0;
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

template <typename Work>
double time_us(Work work) {
  auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The same statement pair, each compiled, bound, run and finalized as the store does.
void direct_pair(sqlite3* db, const std::string& value) {
  sqlite3_stmt* update = nullptr;
  sqlite3_prepare_v2(db, "UPDATE \"settings\" SET value = ? WHERE name = ?", -1, &update, nullptr);
  sqlite3_bind_text(update, 1, value.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(update, 2, "en_words_hash", -1, SQLITE_TRANSIENT);
  sqlite3_step(update);
  sqlite3_finalize(update);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM \"settings\" WHERE name = ?", -1, &select, nullptr);
  sqlite3_bind_text(select, 1, "en_words_hash", -1, SQLITE_TRANSIENT);
  if (sqlite3_step(select) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(select, 0));
  sqlite3_finalize(select);
}

void SettingsPair(benchmark::State& state) {
  InstalledStore installed;
  DB* store = installed.store();
  if (!store) return state.SkipWithError("the store cannot be created");
  SqlDatabase* settings = store->settings_connection();
  store->updateIntField(settings, "settings", "en_words_hash", 1, true);  // the row exists from here on
  std::string stored = store->getStringField(settings, "settings", "en_words_hash");

  sqlite3* direct = nullptr;
  sqlite3_open(installed.settings_path().c_str(), &direct);
  sqlite3_exec(direct, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);

  std::vector<double> store_us, direct_us;
  int value = 0;
  for (auto _ : state) {
    store_us.push_back(time_us([&] {
      store->updateIntField(settings, "settings", "en_words_hash", ++value, true);
      benchmark::DoNotOptimize(store->getIntField(settings, "settings", "en_words_hash", 0, true, 5970));
    }));
    direct_us.push_back(time_us([&] { direct_pair(direct, stored); }));
  }
  sqlite3_close(direct);
  double store_median = median_us(store_us);
  double direct_median = median_us(direct_us);
  state.counters["store_us"] = store_median;
  state.counters["sqlite3_us"] = direct_median;
  state.counters["ratio"] = direct_median > 0 ? store_median / direct_median : 0;
}
BENCHMARK(SettingsPair)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void GuessedWord(benchmark::State& state) {
  InstalledStore installed;
  DB* store = installed.store();
  DB::WordIds ids;
  if (store) store->getWordsIds(ids);
  if (ids.size() < 2) return state.SkipWithError("the word base has no words");

  std::vector<double> total_us, words_us;
  size_t next = 0;
  int score = 0;
  for (auto _ : state) {
    int guessed = ids[next % ids.size()].first;
    int following = ids[(next + 1) % ids.size()].first;
    ++next;
    double base = 0;
    total_us.push_back(time_us([&] {
      // Booking the guessed word.
      base = time_us([&] { store->markWordPassed(guessed); });
      store->updatePassedWordsState(++score);
      store->updatePauseModeState(true);
      store->updateTimeState(score * 7);
      store->updateCrystallsAmount(score * 3);
      // Setting the next word.
      store->eraseCurWordState();
      store->updateCurWord(following);
      benchmark::DoNotOptimize(store->getWordDescriptor(following));
      store->updateWordsHintState(0x13021000 | score % 16);
      store->updatePauseModeState(false);
    }));
    words_us.push_back(base);
  }
  double total = median_us(total_us);
  double base = median_us(words_us);
  state.counters["total_us"] = total;
  state.counters["word_base_us"] = base;
  state.counters["settings_us"] = total - base;
}
BENCHMARK(GuessedWord)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
