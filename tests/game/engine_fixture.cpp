/*
 * Sets up and takes down a whole game around a real store on disk. SetUp prepares the folders and
 * puts the recording doubles in place, but the managers are made only on the first call of
 * engine(), which gives a test time to replace the English base. A restart releases the managers
 * and makes them again over the same writable folder, so only what was stored comes back, while
 * the doubles keep their records. Release runs in the reverse order of creation, and the doubles
 * are removed last.
 */
#include "engine_fixture.h"

#include <filesystem>

#include "base/locales.h"
#include "base/registry.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/log.h"
#include "platform/resources/file_utils.h"

// The row type selects the other overload of the same name, so this is not a recursive call.
void make_word_base(const std::string& path, int version, const std::vector<TestWord>& words) {
  std::vector<FixtureWord> rows;
  for (const TestWord& w : words) rows.push_back({w.id, w.word, w.difficulty, nullptr, w.associations});
  make_word_base(path, version, rows);
}

std::vector<TestWord> numbered_words(int count, int simple_every) {
  std::vector<TestWord> words;
  for (int id = 1; id <= count; ++id) {
    // With simple_every 2, IDs 1 to 4 get difficulties 2, 1, 2, 1. The test for 0 comes first
    // because a remainder by zero is undefined.
    int difficulty = simple_every > 0 && id % simple_every == 0 ? 1 : 2;
    words.push_back({id, "WORD", difficulty, {"A" + std::to_string(id), "B", "C", "D"}});
  }
  return words;
}

void EngineTest::SetUp() {
  assets_ = dir_.folder("assets");
  // The bases are copied into the test's own folder, so that a test can delete or replace one
  // without touching the built assets.
  for (const char* name : {"settings.db", "enwords.db", "ruwords.db"})
    std::filesystem::copy_file(std::string(STARLOOM_ASSETS_DIR) + "/db/" + name, assets_ + name);
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({assets_});
  files.setWritablePath(dir_.folder("writable"));
  platform::setLogSink([this](const std::string& line) { log_.push_back(line); });
  platform::AudioEngine::setCurrent(&audio_);
  plugins::PluginKit::setCurrent(&kit_);
  EngineServices::setCurrent(&services_);
  ge_cur_locale = GE_LOCALE_EN;
}

void EngineTest::TearDown() {
  // The managers go while the doubles are still set, since their release can still reach them, as
  // the engine does when it takes back its reward handler.
  shut_down();
  EngineServices::setCurrent(nullptr);
  plugins::PluginKit::setCurrent(nullptr);
  platform::AudioEngine::setCurrent(nullptr);
  platform::setLogSink(nullptr);
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({});
  files.setWritablePath("");
  ge_cur_locale = GE_LOCALE_RU;
}

void EngineTest::ship_english(const std::vector<TestWord>& words) {
  std::filesystem::remove(assets_ + "enwords.db");
  make_word_base(assets_ + "enwords.db", DB::kEnWordsVersion, words);
}

std::string EngineTest::installed_english() const { return dir_.folder("writable") + "enwords.db"; }

void EngineTest::make_managers() {
  db_ = DB::create();
  ASSERT_TRUE(db_);
  // The registry holds plain pointers and the members own the objects. The store comes first
  // because the engine cannot be created without one.
  g_dbManager = db_.get();
  log_manager_ = GameLogManager::create();
  g_logManager = log_manager_.get();
  sound_ = GameSoundManager::create();
  g_soundManager = sound_.get();
  make_services();
  engine_ = GameEngine::create();
  ASSERT_TRUE(engine_);
  g_game_engine = engine_.get();
  // Empties the pool of what the create() calls left there, so that the resets in shut_down()
  // really release the managers.
  platform::AutoreleasePool::current().clear();
  // The seed is set before load(), which may already draw a new word when the stored one is lost.
  engine_->set_random(GameRandom::fixed(20261223));
  engine_->load();
}

// Each registry pointer is cleared before its object is released, so nothing can find a dead
// manager through it. Users go before what they use, with the store last.
void EngineTest::shut_down() {
  g_game_engine = nullptr;
  engine_.reset();
  g_soundManager = nullptr;
  sound_.reset();
  drop_services();
  g_logManager = nullptr;
  log_manager_.reset();
  g_dbManager = nullptr;
  db_.reset();
}

GameEngine& EngineTest::engine() {
  if (!engine_) make_managers();
  return *engine_;
}

void EngineTest::restart() {
  shut_down();
  make_managers();
}

void EngineTest::play(float seconds, float dt) {
  // Always takes whole frames, so play(2.5) with frames of 1 makes three steps and passes 3
  // seconds. It goes on stepping even when the game clock stands still.
  for (float t = 0; t < seconds; t += dt) engine().step(dt);
}

void EngineTest::open_further_associations() {
  for (int slot = 1; slot <= 3; ++slot) engine().openHint(slot);
}

std::vector<std::string> EngineTest::effects() const {
  std::vector<std::string> files;
  for (const auto& call : audio_.callsOf("playEffect")) files.push_back(call.file);
  return files;
}

std::vector<std::string> EngineTest::events(const std::string& name) const {
  return kit_.callsStartingWith("analytics.event " + name + " ");
}

bool EngineTest::logged(const std::string& fragment) const {
  for (const auto& line : log_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}
