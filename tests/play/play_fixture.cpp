/*
 * Builds the play screen's four widgets over a real store and engine, and plays them by injected
 * taps and hand-stepped frames. SetUp() lays out temporary databases and installs the recording
 * doubles; a test may then change words, gifts or design before start() opens the store, creates
 * the managers and calls make_widgets(). The managers are reached through g_ globals that do not
 * own them: the RefPtr members do, and TearDown() undoes both. show_word() carries the engine's
 * current word to the pad and the strip.
 */
#include "play_fixture.h"

#include <filesystem>

#include "base/locales.h"
#include "base/registry.h"
#include "build_settings.h"
#include "platform/base/autorelease_pool.h"
#include "platform/base/log.h"
#include "platform/events/event_dispatcher.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/resources/texture_key.h"
#include "platform/runtime/director.h"
#include "platform/base/utf8.h"
#include "support/word_base_file.h"
#include "ui/node_area.h"

namespace {

const char* const kSheets[] = {"main_0", "main_1",    "main_2",    "main_3",         "main_4",        "main_5",
                               "main_6", "highres_0", "highres_1", "achievements_0", "achievements_1"};

platform::Director& director() { return *platform::Director::getInstance(); }

}  // namespace

// The scene comes back autoreleased, so a caller has to add it to a parent before the pool is next
// cleared. When base_init() fails, the reference from new is released here and null is returned.
WidgetScene* WidgetScene::create() {
  auto* scene = new WidgetScene;
  if (!scene->base_init({0, 9, 37, 255})) {
    scene->release();
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

void PlayTest::SetUp() {
  assets_ = dir_.folder("assets");
  // Tests work on copies in the temporary folder, because ship_words() deletes and rewrites a word
  // base.
  for (const char* name : {"settings.db", "enwords.db", "ruwords.db"})
    std::filesystem::copy_file(std::string(STARLOOM_ASSETS_DIR) + "/db/" + name, assets_ + name);
  platform::setLogSink([this](const std::string& line) { log_.push_back(line); });
  platform::AudioEngine::setCurrent(&audio_);
  plugins::PluginKit::setCurrent(&kit_);
  EngineServices::setCurrent(&services_);
  ge_cur_locale = GE_LOCALE_EN;
}

// The order matters. The director and the pool let go of the nodes first, while the managers they
// may use still exist. Then the managers go in the reverse of their creation in start(), engine
// first and store last, and each global is nulled before its owner lets go.
void PlayTest::TearDown() {
  director().reset();
  platform::AutoreleasePool::current().clear();
  g_game_engine = nullptr;
  engine_.reset();
  g_soundManager = nullptr;
  sound_.reset();
  g_fontManager = nullptr;
  fonts_.reset();
  g_stringManager = nullptr;
  strings_.reset();
  g_logManager = nullptr;
  log_manager_.reset();
  g_dbManager = nullptr;
  db_.reset();
  platform::SpriteFrameCache::instance().removeAll();
  platform::TextureCache::instance().removeAllTextures();
  // The doubles and the log sink's target are members of this fixture, so the process-wide
  // pointers to them must be gone before the fixture is destroyed.
  EngineServices::setCurrent(nullptr);
  plugins::PluginKit::setCurrent(nullptr);
  platform::AudioEngine::setCurrent(nullptr);
  platform::setLogSink(nullptr);
  auto& files = platform::FileUtils::instance();
  files.setSearchPaths({});
  files.setWritablePath("");
  ge_cur_locale = GE_LOCALE_RU;
  ge_cur_resolution_class = 0;
}

void PlayTest::ship_words(const std::vector<PlayWord>& words) {
  std::vector<FixtureWord> rows;
  // A new game draws simple words first: only the first word is simple.
  int id = 0;
  // Braced initialisers run left to right, so ++id is done before id is compared: CAT, DOG becomes
  // id 1 with level 1 and id 2 with level 2.
  for (const PlayWord& w : words) rows.push_back({++id, w.word, id == 1 ? 1 : 2, nullptr, w.associations});
  bool english = ge_cur_locale == GE_LOCALE_EN;
  std::string base = assets_ + (english ? "enwords.db" : "ruwords.db");
  // SetUp() has already copied the shipped base to this path; it makes way for the test's own.
  std::filesystem::remove(base);
  make_word_base(base, english ? DB::kEnWordsVersion : DB::kRuWordsVersion, rows);
}

// Held back because no store exists yet; start() writes the gifts before the engine loads. The
// same goes for the design.
void PlayTest::switch_on(unsigned kind) { gifts_.push_back({kind, 3}); }

void PlayTest::set_design(int design) { design_ = design; }

void PlayTest::start(const std::string& set, const platform::Size& screen) {
  director().setDesignResolutionSize(screen);
  ge_cur_resolution_class = set == "hd" ? 1 : 0;
  auto& files = platform::FileUtils::instance();
  files.setAssetRoot(STARLOOM_ASSETS_DIR);
  // assets_ leads the list so that the test's own databases are looked up ahead of the shipped
  // folders. `set` selects the image and font folders, which is why the sheet names carry no
  // folder.
  files.setSearchPaths({assets_, "images/" + set, "fonts/" + set, "fonts", "images", ""});
  files.setWritablePath(dir_.folder("writable"));
  for (int i = 0; i < 4; ++i) platform::setTextureKeyPart(i, build_settings::texture_key[i]);
  for (const char* sheet : kSheets)
    ASSERT_TRUE(platform::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(sheet) + ".plist"));
  db_ = DB::create();
  ASSERT_TRUE(db_);
  g_dbManager = db_.get();
  // Design and gifts go into the store before the engine loads and the widgets are built, so both
  // see them from the beginning.
  db_->updateLayoutIdx(design_);
  for (auto [kind, value] : gifts_) db_->updateGiftValue(kind, value);
  log_manager_ = GameLogManager::create();
  g_logManager = log_manager_.get();
  strings_ = GameStringManager::create();
  g_stringManager = strings_.get();
  // This seed and the engine's fixed random source below make letters and word order the same on
  // every run.
  strings_->seed_random(7);
  fonts_ = GameFontManager::create();
  g_fontManager = fonts_.get();
  sound_ = GameSoundManager::create();
  g_soundManager = sound_.get();
  engine_ = GameEngine::create();
  ASSERT_TRUE(engine_);
  g_game_engine = engine_.get();
  engine_->set_random(GameRandom::fixed(20261225));
  engine_->load();
  engine_->startGame();
  // Clears what creating the managers left in the pool; the RefPtr members keep the managers
  // alive. It has to come before make_widgets(), whose scene is autoreleased too.
  platform::AutoreleasePool::current().clear();
  make_widgets();
}

// TearDown() comes first so that the store is released before its files are deleted. Both it and
// SetUp() are virtual, so a derived fixture's versions run, including any words it ships. Lines in
// log_ carry over to the next case.
void PlayTest::fresh() {
  TearDown();
  std::filesystem::remove_all(dir_.folder("writable"));
  // copy_file() throws when its target exists, so SetUp() needs the old copies gone.
  std::filesystem::remove_all(assets_);
  gifts_.clear();
  design_ = 4;
  words_complete = letters_chosen = 0;
  input_allowed = hints_allowed = true;
  audio_.clear();
  SetUp();
}

void PlayTest::rebuild() { make_widgets(); }

void PlayTest::make_widgets() {
  scene = WidgetScene::create();
  ASSERT_TRUE(scene);
  auto* holder = platform::Scene::create();
  holder->addChild(scene);
  director().replaceScene(holder);
  // A frame of zero length runs the director once without letting any game time pass.
  director().step(0);

  node_area head_area(scene, 0, 1, 1, 0.158f, 0, 1);
  head = PlayHead::create_head(head_area, {}, {}, {}, {}, {}, {}, {}, [] { return true; });
  ASSERT_TRUE(head);
  scene->addChild(head);
  node_area desk_area(scene, 0.5f, 0.44f, 0.9f, 0.44f);
  desk = HintDesk::create_hint_desk(desk_area, {}, {}, {}, [this] { return hints_allowed; }, {});
  ASSERT_TRUE(desk);
  add_node(scene, desk, ss_fit, desk_area, true);
  // Replaces the height given by desk_area: the desk hangs 2.68 head heights below the head's
  // position, 536 units for a head 200 high.
  desk->setPositionY(head->getPositionY() - 2.68f * head->getContentSize().height);
  desk->set_rate_mode(false);
  desk->set_crystall_target_origin(head->convertToWorldSpace(
      {0.558f * head->getContentSize().width, 0.8f * head->getContentSize().height}));
  node_area pad_area(scene, 0.5f, 0.085f, 1, 0.17f);
  pad = AvailableLetters::create_aletters(pad_area, {});
  ASSERT_TRUE(pad);
  add_node(scene, pad, ss_fit, pad_area, true);
  node_area strip_area(scene, 0.5f, 0.23f, 1, 0.08f);
  strip_area.position.y += 0.4f * strip_area.size.height;
  strip = SelectedLetters::create_sletters(
      strip_area, [this] { ++letters_chosen; }, [this] { ++words_complete; }, [this] { return input_allowed; });
  ASSERT_TRUE(strip);
  add_node(scene, strip, ss_fit, strip_area, true);
  // Pad and strip must know each other before show_word() fills them and before a letter is
  // tapped.
  strip->set_available_letters(pad);
  pad->set_selected_letters(strip);
  show_word();
  desk->update_with_game();
  head->update_crystalls(engine_->get_crystalls_number());
  director().step(0);
}

void PlayTest::show_word() {
  std::u32string fresh;
  // The stored letter map goes in and the one used comes out in `fresh`. Writing it back when it
  // differs lets a later rebuild() start from the same map.
  auto letters = strings_->fillLettersSet(word(), db_->getRandomLettersMapState(), fresh);
  if (fresh != db_->getRandomLettersMapState()) db_->updateRandomLettersMapState(fresh);
  pad->set_letters(letters);
  strip->set_new_word(engine_->get_cur_word(), db_->getLettersMapState());
  // Comes after set_letters(), since the removal has to be applied to the keys just laid out for
  // this word.
  if (db_->getDelLettersState()) pad->disable_fake_letters();
}

void PlayTest::tap(const platform::Node* node) {
  ASSERT_TRUE(node && node->getParent());
  platform::Rect box = node->getBoundingBox();
  // A bounding box is in the parent's coordinates, so the parent does the conversion to world
  // space; the node itself would add its own offset again.
  director().getEventDispatcher()->injectTap(node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}));
}

bool PlayTest::tap_letter(char32_t letter) {
  for (unsigned k = 0; k < 14; ++k) {
    const AvailableLetters::ALetterDescr& key = pad->get_key(k);
    // Availability is asked afresh on every call, so for a doubled letter the search passes over a
    // key that the first tap has used up.
    if (AvailableLetters::is_available(key) && key.label->getString() == platform::encodeUtf8(std::u32string(1, letter))) {
      tap(key.button);
      return true;
    }
  }
  return false;
}

void PlayTest::tap_word(const std::u32string& letters) {
  for (char32_t letter : letters) EXPECT_TRUE(tap_letter(letter)) << "no key shows " << platform::encodeUtf8(std::u32string(1, letter));
}

void PlayTest::step(float seconds, float dt) {
  // Whole frames, counted so the sum does not drift.
  int frames = static_cast<int>(seconds / dt + 0.5f);
  for (int i = 0; i < frames; ++i) director().step(dt);
}

std::vector<std::string> PlayTest::effects() const {
  std::vector<std::string> files;
  for (const auto& call : audio_.callsOf("playEffect")) files.push_back(call.file);
  return files;
}

int PlayTest::count_effect(const std::string& file) const {
  int n = 0;
  for (const std::string& played : effects()) n += played == file;
  return n;
}

// Compares the key's own letter and ignores availability, unlike tap_letter(), which reads the
// label and skips unavailable keys.
std::vector<unsigned> PlayTest::keys_showing(char32_t letter) const {
  std::vector<unsigned> keys;
  for (unsigned k = 0; k < 14; ++k)
    if (pad->get_key(k).letter == std::u32string(1, letter)) keys.push_back(k);
  return keys;
}
