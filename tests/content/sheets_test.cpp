// The build draws every picture the game asks for: each frame lives in exactly
// one sheet of each asset set, the sheets read and their textures open with the
// build's key, and the backgrounds and the splash are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/base/autorelease_pool.h"
#include "platform/resources/file_utils.h"
#include "platform/resources/image.h"
#include "platform/resources/sheet_plist.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_archive.h"
#include "platform/resources/texture_cache.h"
#include "platform/resources/texture_key.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kSheets = {
    "main_0", "main_1",    "main_2",    "main_3",         "main_4",        "main_5",
    "main_6", "highres_0", "highres_1", "achievements_0", "achievements_1"};
const std::vector<std::string> kSets = {"md", "hd"};

std::vector<uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path imagesDir() { return fs::path(STARLOOM_ASSETS_DIR) / "images"; }

struct LoadedSheet {
  std::string name;
  platform::SheetRecord record;
  platform::Image texture;
};

// Reads one sheet and opens its protected texture; failures become test failures.
LoadedSheet loadSheet(const std::string& set, const std::string& sheet) {
  LoadedSheet out{sheet, {}, {}};
  fs::path dir = imagesDir() / set;
  std::string error;
  auto record = platform::parseSheet(readText(dir / (sheet + ".plist")), error);
  EXPECT_TRUE(record) << set << "/" << sheet << ": " << error;
  if (!record) return out;
  out.record = *record;
  platform::TextureKey key;
  std::copy(std::begin(build_settings::texture_key), std::end(build_settings::texture_key),
            key.begin());
  auto file = platform::decodeTextureArchive(readBytes(dir / record->textureFileName), key, error);
  EXPECT_TRUE(file) << set << "/" << sheet << ": " << error;
  if (!file) return out;
  auto image = platform::decodeImage(*file, error);
  EXPECT_TRUE(image) << set << "/" << sheet << ": " << error;
  if (image) out.texture = std::move(*image);
  return out;
}

// The build's sheets do not change while the tests run, so each set is read once.
const std::vector<LoadedSheet>& loadSet(const std::string& set) {
  static std::map<std::string, std::vector<LoadedSheet>> loaded;
  auto it = loaded.find(set);
  if (it != loaded.end()) return it->second;
  auto& sheets = loaded[set];
  for (const auto& sheet : kSheets) sheets.push_back(loadSheet(set, sheet));
  return sheets;
}

// Frame name -> the sheets that hold it.
std::map<std::string, std::vector<std::string>> frameIndex(const std::vector<LoadedSheet>& sheets) {
  std::map<std::string, std::vector<std::string>> index;
  for (const auto& sheet : sheets)
    for (const auto& frame : sheet.record.frames) index[frame.name].push_back(sheet.name);
  return index;
}

// The frame of that name. Asked for its sheet too (to read pixels), it is
// found only when the texture opened at the size the sheet states, so pixel
// reads stay inside the texture.
const platform::SheetFrameRecord* findFrame(const std::vector<LoadedSheet>& sheets,
                                            const std::string& name,
                                            const LoadedSheet** owner = nullptr) {
  for (const auto& sheet : sheets)
    for (const auto& frame : sheet.record.frames)
      if (frame.name == name) {
        if (!owner) return &frame;
        bool opened = sheet.texture.width == int(sheet.record.textureWidth) &&
                      sheet.texture.height == int(sheet.record.textureHeight);
        *owner = &sheet;
        return opened ? &frame : nullptr;
      }
  return nullptr;
}

std::set<std::string> catalogueFrames() {
  std::set<std::string> names;
  std::ifstream in(fs::path(STARLOOM_FIXTURES_DIR) / "art" / "catalogue_frames.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') names.insert(line);
  return names;
}

// Every whole frame name the game code spells out ("ach_" + name + ".png" is
// covered by the catalogue instead).
std::set<std::string> framesNamedInGameCode() {
  static const std::regex literal("\"([A-Za-z0-9_.-]+\\.png)\"");
  std::set<std::string> names;
  for (const char* folder :
       {"host", "plugins", "app", "storage", "text", "game", "play", "ui", "scenes", "services"}) {
    fs::path dir = fs::path(STARLOOM_SOURCE_DIR) / "src" / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::string text = readText(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
        names.insert((*it)[1]);
    }
  }
  return names;
}

// Calls `visit(r, g, b)` with the straight colour of every nearly opaque
// pixel of a frame (the engine holds premultiplied pixels).
template <typename Visit>
void forOpaquePixels(const std::vector<LoadedSheet>& sheets, const std::string& name, Visit visit) {
  const LoadedSheet* sheet = nullptr;
  const auto* f = findFrame(sheets, name, &sheet);
  ASSERT_NE(f, nullptr) << name;
  for (int y = 0; y < int(f->height); ++y)
    for (int x = 0; x < int(f->width); ++x) {
      const uint8_t* p = sheet->texture.at(int(f->x) + x, int(f->y) + y);
      if (p[3] < 200) continue;
      auto straight = [&](int c) { return p[c] * 255 / p[3]; };
      visit(straight(0), straight(1), straight(2));
    }
}

}  // namespace

TEST(Sheets, EveryNamedFrameIsInExactlyOneSheetOfEachSet) {
  std::set<std::string> wanted = catalogueFrames();
  ASSERT_FALSE(wanted.empty());
  auto fromCode = framesNamedInGameCode();
  wanted.insert(fromCode.begin(), fromCode.end());
  for (const auto& set : kSets) {
    auto index = frameIndex(loadSet(set));
    for (const auto& name : wanted) {
      auto it = index.find(name);
      ASSERT_NE(it, index.end()) << set << ": no sheet holds " << name;
      EXPECT_EQ(it->second.size(), 1u) << set << ": " << name << " is in more than one sheet";
    }
  }
}

// The engine's caches and key are process-wide: every case leaves them empty.
class SheetsInTheEngine : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::SpriteFrameCache::instance().removeAll();
    platform::TextureCache::instance().removeAllTextures();
    platform::AutoreleasePool::current().clear();
    platform::FileUtils::instance().setSearchPaths({});
    platform::clearTextureKey();
  }
};

TEST_F(SheetsInTheEngine, LoadEverySheetThroughTheSearchPathsWithTheBuildKey) {
  // The way the game starts: the set's folder first, the key set in four parts.
  for (int part = 0; part < 4; ++part)
    platform::setTextureKeyPart(part, build_settings::texture_key[part]);
  auto& files = platform::FileUtils::instance();
  auto& cache = platform::SpriteFrameCache::instance();
  for (const auto& set : kSets) {
    files.setSearchPaths({(imagesDir() / set).string(), imagesDir().string()});
    for (const auto& sheet : kSheets)
      EXPECT_TRUE(cache.addSpriteFramesWithFile(sheet + ".plist")) << set << "/" << sheet;
    for (const auto& name : catalogueFrames()) {
      auto* frame = cache.getSpriteFrameByName(name);
      ASSERT_NE(frame, nullptr) << set << ": " << name;
      EXPECT_GT(frame->getOriginalSize().width, 0) << name;
    }
    EXPECT_TRUE(files.exists("BG-1.webp")) << set;
    cache.removeAll();
  }
}

TEST(Sheets, AchievementIconsLiveOnlyInTheAchievementSheets) {
  // The unlock notice loads just the sheets named "achievements_...".
  for (const auto& set : kSets) {
    int icons = 0;
    for (const auto& sheet : loadSet(set))
      for (const auto& frame : sheet.record.frames) {
        bool icon = frame.name.rfind("ach_", 0) == 0;
        bool achievementSheet = sheet.name.rfind("achievements_", 0) == 0;
        EXPECT_EQ(icon, achievementSheet) << set << "/" << sheet.name << ": " << frame.name;
        icons += icon;
      }
    EXPECT_EQ(icons, 24) << set;
  }
}

TEST(Sheets, TexturesMatchTheirSheetsAndFramesDoNotOverlap) {
  for (const auto& set : kSets) {
    for (const auto& sheet : loadSet(set)) {
      EXPECT_EQ(sheet.texture.width, int(sheet.record.textureWidth)) << set << "/" << sheet.name;
      EXPECT_EQ(sheet.texture.height, int(sheet.record.textureHeight)) << set << "/" << sheet.name;
      const auto& frames = sheet.record.frames;
      for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j) {
          const auto &a = frames[i], &b = frames[j];
          bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                       b.y + b.height <= a.y;
          EXPECT_TRUE(apart) << set << "/" << sheet.name << ": " << a.name << " overlaps "
                             << b.name;
        }
    }
  }
}

TEST(Sheets, MediumFramesAreTheHighFramesAtHalfSize) {
  const auto& md = loadSet("md");
  const auto& hd = loadSet("hd");
  auto mdIndex = frameIndex(md), hdIndex = frameIndex(hd);
  ASSERT_EQ(mdIndex.size(), hdIndex.size());
  for (const auto& [name, sheets] : hdIndex) {
    const auto* big = findFrame(hd, name);
    const auto* small = findFrame(md, name);
    ASSERT_NE(small, nullptr) << name;
    EXPECT_EQ(mdIndex[name], sheets) << name << " is packed differently";
    EXPECT_NEAR(small->sourceWidth, big->sourceWidth / 2, 0.5f) << name;
    EXPECT_NEAR(small->sourceHeight, big->sourceHeight / 2, 0.5f) << name;
  }
}

TEST(Sheets, NinePatchStretchStripsAreUniform) {
  // Only the middle row and column stretch; any detail there smears.
  struct Case {
    const char* frame;
    float capX, capY;  // cap insets as fractions of the frame
  };
  const Case cases[] = {{"blue_square.png", 0.33f, 0.33f},
                        {"yellow_border.png", 0.48f, 0.47f},
                        {"task_panel.png", 1.0f / 3, 1.0f / 3}};
  const auto& hd = loadSet("hd");
  for (const auto& c : cases) {
    const LoadedSheet* sheet = nullptr;
    const auto* f = findFrame(hd, c.frame, &sheet);
    ASSERT_NE(f, nullptr) << c.frame;
    int x0 = int(f->x), y0 = int(f->y), w = int(f->width), h = int(f->height);
    int left = int(w * c.capX + 0.5f), top = int(h * c.capY + 0.5f);
    int maxDiff = 0;
    for (int y = 0; y < h; ++y)
      for (int x = left; x < w - left; ++x)
        for (int ch = 0; ch < 4; ++ch)
          maxDiff = std::max(maxDiff, std::abs(sheet->texture.at(x0 + x, y0 + y)[ch] -
                                               sheet->texture.at(x0 + left, y0 + y)[ch]));
    for (int x = 0; x < w; ++x)
      for (int y = top; y < h - top; ++y)
        for (int ch = 0; ch < 4; ++ch)
          maxDiff = std::max(maxDiff, std::abs(sheet->texture.at(x0 + x, y0 + y)[ch] -
                                               sheet->texture.at(x0 + x, y0 + top)[ch]));
    EXPECT_LE(maxDiff, 4) << c.frame;
  }
}

TEST(Sheets, HingesAndFlushEdgesSitOnTheCanvasEdge) {
  // The game hangs these frames from a corner or an edge, or points with a tip:
  // the drawn part must reach exactly there, in both sets.
  struct Case {
    const char* frame;
    float fx, fy;  // point that must be opaque, as fractions of the frame (y down)
  };
  const Case cases[] = {{"ufo_cap.png", 1, 1},
                        {"ufo_foot.png", 0, 0},
                        {"vk_btn.png", 0, 0.5f},
                        {"ps_top_panel.png", 0, 0},
                        {"ps_top_panel.png", 1, 0},
                        {"ps_top_panel_right.png", 1, 0},
                        {"ps_top_panel_right.png", 1, 0.5f},
                        {"flame_1.png", 0.5f, 0},
                        {"flame_2.png", 0.5f, 0},
                        {"flame_3.png", 0.5f, 0},
                        {"green_finger.png", 0.03f, 0.61f},
                        {"hand.png", 0.09f, 0.15f}};
  for (const auto& set : kSets) {
    const auto& sheets = loadSet(set);
    for (const auto& c : cases) {
      const LoadedSheet* sheet = nullptr;
      const auto* f = findFrame(sheets, c.frame, &sheet);
      ASSERT_NE(f, nullptr) << c.frame;
      int x = std::min(int(f->width) - 1, int(c.fx * f->width));
      int y = std::min(int(f->height) - 1, int(c.fy * f->height));
      EXPECT_GT(sheet->texture.at(int(f->x) + x, int(f->y) + y)[3], 200)
          << set << ": " << c.frame << " at " << x << "," << y;
    }
  }
}

TEST(Sheets, TintedPicturesAreWhiteToLightGrey) {
  // The game multiplies them by a colour: any hue of their own goes muddy,
  // and shading below about 55 % grey turns the tint dark.
  const char* names[] = {"letter_circle.png",      "task_panel.png",
                         "ps_top_panel.png",       "ps_top_panel_right.png",
                         "levels_bkg.png",         "krest_bold.png",
                         "back_btn.png",           "btn_open_letter_sign.png",
                         "btn_skip_word_sign.png", "btn_remove_letters_sign.png",
                         "dlg_shop_lenta.png",     "btn_send_hint_sign.png"};
  const auto& hd = loadSet("hd");
  for (const char* name : names) {
    int chroma = 0, darkest = 255, brightest = 0;
    forOpaquePixels(hd, name, [&](int r, int g, int b) {
      chroma = std::max(chroma, std::max({r, g, b}) - std::min({r, g, b}));
      darkest = std::min(darkest, std::max({r, g, b}));
      brightest = std::max(brightest, std::max({r, g, b}));
    });
    EXPECT_LE(chroma, 16) << name;
    EXPECT_GE(darkest, 140) << name;
    EXPECT_GE(brightest, 235) << name;
  }
}

TEST(Sheets, DesignPicturesAreDrawnInOrangeTones) {
  // The design's hue rotation turns exactly this orange family into violet,
  // pink, green and blue; a second hue would land somewhere else.
  const char* names[] = {
      "letter_btn.png", "btn_bkg.png",   "btn_bkg2.png",    "yellow_border.png", "gift_layout.png",
      "mm_leader.png",  "mm_achiev.png", "mm_settings.png", "mm_sound_on.png",   "mm_sound_off.png",
      "mm_music.png",   "info.png",      "games.png"};
  const auto& hd = loadSet("hd");
  for (const char* name : names) {
    int coloured = 0, offHue = 0;
    forOpaquePixels(hd, name, [&](int r, int g, int b) {
      int hi = std::max({r, g, b}), lo = std::min({r, g, b});
      if (hi - lo <= 40) return;  // greys and whites stay grey in every design
      ++coloured;
      double hue = r == hi   ? 60.0 * (g - b) / (hi - lo)
                   : g == hi ? 120 + 60.0 * (b - r) / (hi - lo)
                             : 240 + 60.0 * (r - g) / (hi - lo);
      offHue += hue < 18 || hue > 47;
    });
    EXPECT_GT(coloured, 0) << name;
    EXPECT_EQ(offHue, 0) << name;
  }
}

TEST(Sheets, CentrePivotFramesAreCentredWithAMargin) {
  // They pulse, orbit and scale about their centre; a motif off the centre
  // wobbles, one touching the edge is cut by its own frame.
  const char* names[] = {
      "green_planet.png",   "planet2.png",       "planet3.png",      "planet4.png",
      "planet5.png",        "earth.png",         "crystall-big.png", "star1.png",
      "star2.png",          "fireworks2.png",    "fireworks3.png",   "fireworks4.png",
      "gift_autoerase.png", "gift_blitz.png",    "gift_nonstop.png", "gift_super_blitz.png",
      "error_icon.png",     "question_icon.png", "info_icon.png",    "ccoin.png"};
  const auto& hd = loadSet("hd");
  for (const char* name : names) {
    const LoadedSheet* sheet = nullptr;
    const auto* f = findFrame(hd, name, &sheet);
    ASSERT_NE(f, nullptr) << name;
    int w = int(f->width), h = int(f->height);
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (sheet->texture.at(int(f->x) + x, int(f->y) + y)[3] > 64) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(right, 0) << name << " is empty";
    EXPECT_NEAR((left + right + 1) / 2.0 / w, 0.5, 0.035) << name;
    EXPECT_NEAR((top + bottom + 1) / 2.0 / h, 0.5, 0.035) << name;
    EXPECT_GE(std::min({left, w - 1 - right}), int(w * 0.025)) << name;
    EXPECT_GE(std::min({top, h - 1 - bottom}), int(h * 0.025)) << name;
  }
}

TEST(Pictures, BackgroundsAndSplashAreOpaqueWebpInBothSizes) {
  std::vector<std::string> names = {"splash.webp"};
  for (int i = 1; i <= 10; ++i) names.push_back("BG-" + std::to_string(i) + ".webp");
  struct Size {
    fs::path dir;
    int width, height;
  };
  for (const auto& size : {Size{imagesDir(), 1536, 1640}, Size{imagesDir() / "md", 768, 820}}) {
    for (const auto& name : names) {
      auto file = readBytes(size.dir / name);
      ASSERT_GT(file.size(), 12u) << size.dir / name;
      EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 12), "WEBP") << name;
      std::string error;
      auto image = platform::decodeImage(file, error);
      ASSERT_TRUE(image) << name << ": " << error;
      EXPECT_EQ(image->width, size.width) << name;
      EXPECT_EQ(image->height, size.height) << name;
      EXPECT_EQ(image->at(0, 0)[3], 255) << name;
      EXPECT_EQ(image->at(size.width / 2, size.height / 2)[3], 255) << name;
    }
  }
}

TEST(Pictures, EdgesMeltIntoTheNavyBackdrop) {
  // Top and bottom rows of every background, and the whole rim of the splash.
  auto nearNavy = [](const uint8_t* p) {
    return p[0] <= 12 && p[1] <= 22 && p[2] >= 25 && p[2] <= 50;
  };
  std::vector<std::string> names = {"splash.webp"};
  for (int i = 1; i <= 10; ++i) names.push_back("BG-" + std::to_string(i) + ".webp");
  for (const auto& name : names) {
    std::string error;
    auto image = platform::decodeImage(readBytes(imagesDir() / name), error);
    ASSERT_TRUE(image) << name << ": " << error;
    int misses = 0, total = 0;
    for (int x = 0; x < image->width; x += 8) {
      misses += !nearNavy(image->at(x, 0)) + !nearNavy(image->at(x, image->height - 1));
      total += 2;
    }
    if (name == "splash.webp")
      for (int y = 0; y < image->height; y += 8) {
        misses += !nearNavy(image->at(0, y)) + !nearNavy(image->at(image->width - 1, y));
        total += 2;
      }
    EXPECT_LE(misses, total / 50) << name;
  }
}

TEST(Pictures, TheBandBehindTheHintDeskStaysDark) {
  // 22-66 % of the screen height, across the desk's width: white labels must
  // read on it, so nine pixels in ten stay at or below about 40 % value.
  for (int i = 1; i <= 10; ++i) {
    std::string name = "BG-" + std::to_string(i) + ".webp";
    std::string error;
    auto image = platform::decodeImage(readBytes(imagesDir() / name), error);
    ASSERT_TRUE(image) << name << ": " << error;
    std::vector<int> values;
    for (int y = image->height * 15 / 100; y < image->height * 70 / 100; y += 4)
      for (int x = image->width * 9 / 100; x < image->width * 91 / 100; x += 4) {
        const uint8_t* p = image->at(x, y);
        values.push_back(std::max({p[0], p[1], p[2]}));
      }
    std::nth_element(values.begin(), values.begin() + values.size() * 9 / 10, values.end());
    EXPECT_LE(values[values.size() * 9 / 10], 102) << name;
  }
}
