// Screenshots of the play screen's widgets, written to <build>/screenshots/
// for a person to look at: a phone (720 x 1280, medium set), a tall phone
// (1080 x 2400) and a tablet (1536 x 2048, high set); short and long words
// in both languages, the five designs with used, removed and bought keys,
// the widest letters, the longest association in each row font, 1 to 4
// association rows open, the dial at several times and the dark panel. Each
// shot also checks what a person would: every letter inside its key or
// circle, every association on its plate, and the widgets clear of each
// other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/presents_kind.h"
#include "platform/base/utf8.h"
#include "platform/gfx/offscreen.h"
#include "platform/runtime/director.h"
#include "play_fixture.h"

namespace {

using platform::Rect;

struct Screen {
  const char* name;
  int width, height;
  const char* set;
};
constexpr Screen kScreens[] = {{"phone", 720, 1280, "md"}, {"tall", 1080, 2400, "hd"}, {"tablet", 1536, 2048, "hd"}};

struct Shot {
  const char* name;
  GameLocales locale;
  const char* word;
  const char* association;  // all four rows
  int design;
  std::vector<unsigned> bonuses;
  unsigned rows_open;        // 1 to 4
  const char* typed;         // tapped on the pad
  const char* bought;        // the stored map of bought letters, or ""
  bool remove_fillers;
  float clock;               // seconds of the budget used
  const char* fillers;       // stored filler letters, or ""
};

const Shot kShots[] = {
    {"en3_design0", GE_LOCALE_EN, "CAT", "WHISKERS", 0, {}, 1, "CA", "", false, 0, ""},
    {"en5_design1", GE_LOCALE_EN, "PLANE", "RUNWAY", 1, {pk_clock}, 2, "PLNEA", "", false, 1500, ""},
    {"en9_design2", GE_LOCALE_EN, "ASTRONAUT", "SPACEWALK", 2, {pk_auto_delete}, 3, "AST", "", true, 3000, ""},
    {"en14_design3", GE_LOCALE_EN, "CONSTELLATIONS", "STARGAZING", 3, {pk_blitz, pk_no_pause}, 4, "CONS", "00001000010001",
     true, 4500, ""},
    {"ru3_design4_dark", GE_LOCALE_RU, "КОТ", "УСЫ", 4, {pk_black_ramka}, 2, "КО", "", true, 5750, ""},
    {"ru5_design0_intro", GE_LOCALE_RU, "ЗЕМЛЯ", "ПЛАНЕТА", 0, {pk_font_intro}, 3, "ЗЕМЛЯ", "", false, 600, ""},
    {"ru9_design1_mark", GE_LOCALE_RU, "АСТРОНАВТ", "КОСМОНАВТ", 1, {pk_font_mark}, 4, "АСТР", "100000001", true, 2000,
     ""},
    {"ru14_design2", GE_LOCALE_RU, "ПРОТИВОСТОЯНИЕ", "ПРОТИВОБОРСТВО", 2, {pk_super_blitz}, 1, "ПРОТИВ", "", false,
     6000, ""},
    {"widest_en_font0", GE_LOCALE_EN, "WMWMWMWMWMWMWM", "WWWWWWWWWWWWWWWW", 3, {pk_clock, pk_auto_delete, pk_super_blitz},
     4, "WMW", "", false, 100, ""},
    {"widest_ru_intro", GE_LOCALE_RU, "ШЩЖЮ", "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", 4, {pk_font_intro}, 4, "ШЩ", "", false, 5000,
     "ЖЮШЩЖЮШЩЖЮ"},
    {"widest_ru_mark", GE_LOCALE_RU, "ЖЮШ", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", 1, {pk_font_mark, pk_black_ramka}, 4, "Ж", "", false,
     5990, "ЩЩЩЩЩЩЩЩЩЩЩ"},
    {"longest_en_mark", GE_LOCALE_EN, "COMET", "MMMMMMMMMMMMMMMM", 0, {pk_font_mark}, 4, "", "", true, 0, ""},
};

class WidgetScreenshotTest : public PlayTest {
 protected:
  // The rectangle of a node in world coordinates.
  static Rect world(const platform::Node* node) {
    Rect box = node->getBoundingBox();
    platform::Vec2 a = node->getParent()->convertToWorldSpace(box.origin);
    platform::Vec2 b = node->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
  }
  static bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
           inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
  }
  static bool overlap(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() - 0.5f && b.getMinX() < a.getMaxX() - 0.5f && a.getMinY() < b.getMaxY() - 0.5f &&
           b.getMinY() < a.getMaxY() - 0.5f;
  }

  // Frames nobody looks at are not drawn.
  void quiet_step(float seconds) {
    platform::Renderer* renderer = platform::Director::getInstance()->getRenderer();
    platform::Director::getInstance()->setRenderer(nullptr);
    step(seconds, 0.5f);
    platform::Director::getInstance()->setRenderer(renderer);
  }

  void prepare(const Shot& shot, const Screen& screen) {
    ge_cur_locale = shot.locale;
    std::string a = shot.association;
    ship_words({{shot.word, {a, a, a, a}}});
    set_design(shot.design);
    for (unsigned kind : shot.bonuses) switch_on(kind);
    start(screen.set, {float(screen.width), float(screen.height)});
    if (*shot.fillers || *shot.bought) {
      if (*shot.fillers) store().updateRandomLettersMapState(platform::decodeUtf8(shot.fillers));
      store().updateLettersMapState(shot.bought);
      rebuild();
    }
    for (unsigned i = 1; i < shot.rows_open; ++i) tap(desk->get_row(i).closed_plate);
    tap_word(platform::decodeUtf8(shot.typed));
    if (shot.remove_fillers) pad->disable_fake_letters();
    head->update_time(shot.clock);
    head->update_crystalls(1234);
    quiet_step(1);  // the wave ends
  }

  void check(const std::string& what) {
    for (unsigned k = 0; k < 14; ++k) {
      const auto& key = pad->get_key(k);
      EXPECT_TRUE(inside(world(key.label), world(key.button))) << what << " key " << k;
    }
    for (const auto& slot : strip->get_slots()) {
      if (!slot.empty_circle->isVisible()) continue;
      EXPECT_TRUE(inside(world(slot.letter_label), world(slot.empty_circle))) << what << " slot " << slot.index;
    }
    for (unsigned i = 0; i < 4; ++i) {
      const HintDesk::Row& row = desk->get_row(i);
      if (!row.label->isVisible()) continue;
      EXPECT_TRUE(inside(world(row.label), world(row.open_plate))) << what << " row " << i;
    }
    Rect pad_box = world(pad), desk_box = world(desk);
    Rect strip_box = world(strip->get_slots()[0].empty_circle);
    for (const auto& slot : strip->get_slots())
      if (slot.empty_circle->isVisible()) strip_box = strip_box.unionWithRect(world(slot.empty_circle));
    EXPECT_FALSE(overlap(strip_box, pad_box)) << what << ": strip over the pad";
    EXPECT_FALSE(overlap(strip_box, desk_box)) << what << ": strip over the desk";
    EXPECT_FALSE(overlap(desk_box, pad_box)) << what << ": desk over the pad";
    EXPECT_FALSE(overlap(world(desk->getChildByName("level_badge")), world(head->getChildByName("panel"))))
        << what << ": level badge under the top panel";
    // The longest counters stay clear of the pictures beside them.
    head->update_crystalls(99999);
    store().updateGetonAmnt(1998);
    quiet_step(30.1f);  // one coin mined, unless the word is solved
    if (!engine().is_pause_between_words()) {
      EXPECT_EQ(head->get_cryptocoins_label()->getString(), "1999") << what;
    }
    Rect crystals = world(head->get_crystals_label()), coins = world(head->get_cryptocoins_label());
    Rect bezel = world(head->getChildByName("bezel"));
    bezel.origin.x += 0.06f * bezel.size.width;  // the pill's empty margin
    EXPECT_FALSE(overlap(crystals, bezel)) << what << ": crystals under the clock";
    EXPECT_FALSE(overlap(crystals, world(head->get_crystal_icon()))) << what << ": crystals over their icon";
    EXPECT_FALSE(overlap(coins, world(head->getChildByName("cryptocoin_icon")))) << what << ": coins over their icon";
    EXPECT_FALSE(overlap(coins, world(head->getChildByName("crystal_off")))) << what << ": coins over the crystal";
  }
};

TEST_F(WidgetScreenshotTest, WordsDesignsFontsAndDials) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(STARLOOM_BINARY_DIR) / "screenshots";
  fs::create_directories(folder);
  for (const Screen& screen : kScreens) {
    for (const Shot& shot : kShots) {
      std::string name = std::string("play_widgets_") + shot.name + "_" + screen.name;
      SCOPED_TRACE(name);
      fresh();
      platform::test::Offscreen gl(screen.width, screen.height);
      ASSERT_TRUE(gl.ready());
      prepare(shot, screen);
      if (HasFatalFailure()) return;
      gl.frame();
      std::string error;
      EXPECT_TRUE(gl.renderer->saveFrameAsPng((folder / (name + ".png")).string(), error)) << error;
      check(name);
    }
  }
}

}  // namespace
