// The frame budget of each screen at 720 x 1280 offscreen with the GL
// renderer: the frame's logic (the director's step up to the draw), its
// submission (the draw until it returned) and its raster (a glFinish
// after it), with the draw calls and each batch break with its reason.
// Screens: the menu, play with a word in play, play during the
// guessed-word animation, the bonus screen, settings, and the final screen
// with its fireworks. Goals: logic at most 0.5 ms and logic plus submission
// at most 4 ms (medians), no frame over 16.7 ms in a scripted minute of
// play. Beside them: our own allocations (operator new, replaced here) in
// that minute with no input, which should only come with the once-a-second
// ticks; and the frame of a guessed word (the tap that books it, with the
// stores' writes, and the frame that starts its animation), the largest of
// 50 bookings.
// The replaced operator new is malloc underneath; GCC takes the pair for a
// mismatch once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <set>
#include <thread>

#include "app/game_scene_manager.h"
#include "app/spritesheets.h"
#include "base/registry.h"
#include "figures.h"
#include "frame_recorder.h"
#include "game_harness.h"
#include "platform/base/log.h"
#include "platform/resources/texture_cache.h"
#include "platform/runtime/device.h"
#include "player.h"

// Our own allocations on the main thread, counted while `counting`.
namespace {
std::atomic<long> allocations{0};
bool counting = false;
std::thread::id main_thread;
}  // namespace

void* operator new(std::size_t size) {
  if (counting && std::this_thread::get_id() == main_thread) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSceneFrames = 300;
constexpr double kLogicGoal = 0.5, kFrameGoal = 4.0, kBudget = 1000.0 / 60;
constexpr int kBookings = 50;

struct Frame {
  double logic, submission, raster;
  int calls;
  long allocations;
};

Frame frame(bench::Game& game, float dt = kFrame) {
  long before = allocations;
  platform::Director& director = bench::Game::director();
  director.step(dt);
  double drawn = bench::now_seconds();
  glFinish();
  const platform::FrameStats& stats = director.getLastFrameStats();
  (void)game;
  return {stats.logicSeconds * 1000, stats.submissionSeconds * 1000, (bench::now_seconds() - drawn) * 1000,
          stats.drawCalls, allocations - before};
}

double median_of(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::set<platform::TextureHandle> sheet_textures() {
  std::set<platform::TextureHandle> handles;
  for (const spritesheet_entry& sheet : g_spritesheets) {
    std::string name = sheet.file;
    if (auto* texture = platform::TextureCache::instance().addImage(name.substr(0, name.size() - 6) + ".ptex")) {
      handles.insert(texture->handle());
    }
  }
  return handles;
}

class Report {
 public:
  Report(bench::Figures& out, bench::Game& game) : out_(out), game_(game) {}

  // `count` frames of the shown screen, measured and reported as `name`.
  std::vector<Frame> screen(const std::string& name, int count) {
    for (int i = 0; i < 10; ++i) frame(game_);  // textures uploaded, as on a screen shown a moment
    breaks(name);
    std::vector<Frame> frames;
    for (int i = 0; i < count; ++i) frames.push_back(frame(game_));
    figures(name, frames);
    return frames;
  }
  // `budget`: whether the largest frame is held to 16.7 ms (the scripted minute).
  void figures(const std::string& name, const std::vector<Frame>& frames, bool budget = false) {
    std::vector<double> logic, cpu, total;
    for (const Frame& f : frames) {
      logic.push_back(f.logic);
      cpu.push_back(f.logic + f.submission);
      total.push_back(f.logic + f.submission + f.raster);
      rows_.push_back(name + "\t" + std::to_string(rows_.size()) + "\t" + std::to_string(f.logic) + "\t" +
                      std::to_string(f.submission) + "\t" + std::to_string(f.raster));
    }
    out_.at_most(name + ": logic (median)", median_of(logic), kLogicGoal, "ms");
    out_.value(name + ": logic (largest)", *std::max_element(logic.begin(), logic.end()), "ms");
    out_.at_most(name + ": logic + submission (median)", median_of(cpu), kFrameGoal, "ms");
    out_.value(name + ": raster (median)", median_of(total) - median_of(cpu), "ms");
    size_t slowest = size_t(std::max_element(total.begin(), total.end()) - total.begin());
    double largest = total[slowest];
    char parts[160];
    std::snprintf(parts, sizeof parts, "logic %.2f, submission %.2f, raster %.2f ms", frames[slowest].logic,
                  frames[slowest].submission, frames[slowest].raster);
    out_.note(name + ": the largest frame's parts", parts);
    if (budget) {
      out_.at_most(name + ": whole frame (largest)", largest, kBudget, "ms");
    } else {
      out_.value(name + ": whole frame (largest)", largest, "ms");
    }
    out_.value(name + ": draw calls", frames.back().calls, "");
  }
  // One frame drawn through the break recorder: each break and its reason.
  void breaks(const std::string& name) {
    platform::Director& director = bench::Game::director();
    bench::BreakRecorder recorder(game_.renderer(), sheet_textures());
    director.setRenderer(&recorder);
    frame(game_);
    director.setRenderer(&game_.renderer());
    std::string tally;
    for (const auto& [reason, count] : recorder.tally()) tally += reason + " " + std::to_string(count) + "; ";
    out_.note(name + ": batch breaks", tally);
    for (const auto& b : recorder.breaks()) break_rows_.push_back(name + "\t" + b.reason + "\t" + b.node);
  }
  void write() {
    out_.series("frame_times.tsv", "screen\tframe\tlogic_ms\tsubmission_ms\traster_ms", rows_);
    out_.series("batch_breaks.tsv", "screen\treason\tnode", break_rows_);
  }

 private:
  bench::Figures& out_;
  bench::Game& game_;
  std::vector<std::string> rows_, break_rows_;
};

void switch_to(int id, float settle) {
  get_scene_manager()->SwitchSceneForward(id);
  bench::Player().advance(settle);
}

// A minute of play with no input: every frame measured, allocations counted.
void minute_of_play(Report& report, bench::Figures& out, bench::Game& game) {
  std::vector<Frame> frames;
  counting = true;
  for (int i = 0; i < 3600; ++i) frames.push_back(frame(game));
  counting = false;
  report.figures("play, a word in play (a minute)", frames, true);
  int allocating = 0;
  long total = 0, largest = 0;
  for (const Frame& f : frames) {
    allocating += f.allocations > 0;
    total += f.allocations;
    largest = std::max(largest, f.allocations);
  }
  // The clock label, the clock write and the coin mining tick once a second.
  out.value("play minute: frames that allocate", allocating, "of 3600");
  out.at_most("play minute: allocating frames beyond the 60 ticks", std::max(0, allocating - 60), 0, "");
  std::vector<double> per_frame;
  for (const Frame& f : frames) per_frame.push_back(double(f.allocations));
  out.value("play minute: allocations in a frame (median)", median_of(per_frame), "");
  out.value("play minute: allocations in all", double(total), "");
  out.value("play minute: allocations in the largest tick", double(largest), "");
}

// The guessed words: the tap that books each (with the stores' writes),
// then the frame that starts its animation; the largest of the bookings.
void guessed_words(Report& report, bench::Figures& out, bench::Game& game, bench::Player& player) {
  double largest_tap = 0, largest_frame = 0, largest_sum = 0;
  Frame slowest{};
  std::vector<Frame> animation;
  for (int booking = 0; booking < kBookings; ++booking) {
    std::string word = player.word();
    player.spell(word, 1);
    std::string key = player.key_for([&] {
      std::u32string letters;
      // The word's last letter, as the player's spelling reads it.
      for (size_t i = 0; i < word.size();) {
        unsigned char c = static_cast<unsigned char>(word[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) code = code << 6 | (word[i + k] & 0x3F);
        letters.push_back(code);
        i += size_t(extra) + 1;
      }
      return letters.back();
    }());
    double t0 = bench::now_seconds();
    player.tap(key);
    double tap = (bench::now_seconds() - t0) * 1000;
    Frame first = frame(game);
    double whole = first.logic + first.submission + first.raster;
    largest_tap = std::max(largest_tap, tap);
    if (whole > largest_frame) slowest = first;
    largest_frame = std::max(largest_frame, whole);
    largest_sum = std::max(largest_sum, tap + whole);
    if (booking == 0) {
      for (int i = 0; i < 120; ++i) animation.push_back(frame(game));
    }
    player.wait_for("engine", "between words", 3);
    player.wait_for("id", "PlayScene/play_button", 8);
    player.tap("PlayScene/play_button");
    player.wait_for("engine", "word", 2);
    player.advance(1.2);
  }
  report.figures("play, the guessed-word animation", animation);
  out.value("guessed word: the booking tap, largest (booking, stores)", largest_tap, "ms");
  out.value("guessed word: its first frame, largest (animation start)", largest_frame, "ms");
  out.value("guessed word: that frame's logic", slowest.logic, "ms");
  out.value("guessed word: that frame's submission", slowest.submission, "ms");
  out.value("guessed word: that frame's raster", slowest.raster, "ms");
  out.at_most("guessed word: tap and first frame, largest of 50", largest_sum, kBudget, "ms");
}

}  // namespace

int main() {
  main_thread = std::this_thread::get_id();
  bench::Figures out("frames");
  out.machine();
  platform::Device::setLanguageCode("en");
  bench::Game game(720, 1280);
  platform::setLogSink([](const std::string&) {});
  if (!game.start_to_menu()) return 1;
  bench::Player player;
  Report report(out, game);
  player.advance(2);
  report.screen("menu", kSceneFrames);
  player.through_tutorial();
  report.breaks("play, a word in play");
  minute_of_play(report, out, game);
  guessed_words(report, out, game, player);
  switch_to(GE_GIFT_SCENE, 3);
  report.screen("bonus", kSceneFrames);
  switch_to(GE_SETTINGS_SCENE, 1);
  report.screen("settings", kSceneFrames);
  switch_to(GE_FINAL_SCENE, 2);
  report.screen("final with fireworks", kSceneFrames);
  report.write();
  return 0;
}
