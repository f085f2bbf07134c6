// Screenshots of the play screen, written to <build>/screenshots/ for a
// person to look at: a word in play, the pause screen, each dialog, the
// letter square, the rating mode and the final phase with the red dial, in
// both languages, on a phone (720 x 1280, medium set) and a tablet
// (1536 x 2048, high set). Each shot also checks that every dialog shown
// lies inside the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/gfx/offscreen.h"
#include "platform/runtime/director.h"
#include "play_scene_fixture.h"

namespace {

// Brings the play scene into one state after another and saves a PNG of each for every pairing of
// screen and language. A test hands shoot a Shot: the name for the picture, the dialog to measure
// and a callback that leads the scene to that state. For each pairing shoot opens the scene anew,
// runs the callback, lets 1.5 seconds pass, draws and saves, then compares the dialog's box with
// the screen.
struct Screen {
  const char* name;
  int width, height;
  const char* set;
};
constexpr Screen kScreens[] = {{"phone", 720, 1280, "md"}, {"tablet", 1536, 2048, "hd"}};

struct Language {
  const char* name;
  GameLocales locale;
  PlayWord word;
};
const Language kLanguages[] = {
    {"en", GE_LOCALE_EN, {"PLANET", {"ORBIT", "MARS", "SATURN", "GLOBE", "WORLD", "SPACE"}}},
    {"ru", GE_LOCALE_RU, {"ПЛАНЕТА", {"ОРБИТА", "МАРС", "САТУРН", "ГЛОБУС", "МИР", "КОСМОС"}}},
};

class PlayScreenshots : public PlaySceneTest {
 protected:
  using Prepare = std::function<void()>;
  struct Shot {
    const char* name;
    const char* dialog;  // the path of the dialog that must fit the screen, or ""
    // Runs after the scene is open, once for each of the four pairings, so it must not count on
    // anything left by an earlier call.
    Prepare prepare;
    bool with_words = true;
  };

  void shoot(const Shot& shot) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(STARLOOM_BINARY_DIR) / "screenshots";
    fs::create_directories(folder);
    for (const Screen& screen : kScreens) {
      for (const Language& language : kLanguages) {
        std::string name = std::string("play_scene_") + shot.name + "_" + language.name + "_" + screen.name;
        SCOPED_TRACE(name);
        fresh();
        platform::test::Offscreen gl(screen.width, screen.height);
        ASSERT_TRUE(gl.ready());
        ge_cur_locale = language.locale;
        if (shot.with_words) {
          // The word is shipped twice, so the list holds a second entry when a callback finishes
          // the first.
          ship_words({language.word, language.word});
        } else {
          ship_words({});
        }
        open(screen.set, {float(screen.width), float(screen.height)});
        // A fatal assertion inside open returns only from open itself, so the failure is asked for
        // here before the scene is used.
        if (HasFatalFailure()) return;
        engine().add_crystalls(120);
        head->update_crystalls(engine().get_crystalls_number());
        shot.prepare();
        step(1.5f);
        gl.frame();
        std::string error;
        EXPECT_TRUE(gl.renderer->saveFrameAsPng((folder / (name + ".png")).string(), error)) << error;
        if (*shot.dialog) {
          platform::Node* dialog = find(shot.dialog);
          ASSERT_TRUE(dialog);
          platform::Rect box = dialog->getBoundingBox();
          // Half a unit of slack on each side keeps rounding in the layout from failing the check.
          EXPECT_GE(box.getMinX(), -0.5f);
          EXPECT_LE(box.getMaxX(), screen.width + 0.5f);
          EXPECT_GE(box.getMinY(), -0.5f);
          EXPECT_LE(box.getMaxY(), screen.height + 0.5f);
        }
      }
    }
  }
};

TEST_F(PlayScreenshots, WordPauseAndRating) {
  shoot({"word", "", [this] { tap_letter(word()[0]); }});
  shoot({"pause", "", [this] { finish_word_and_animation(); }});
  shoot({"rating", "RateHintDescrDialog", [this] {
           finish_word_and_animation();
           tap_path("alien_button");
         }});
  shoot({"thanks", "TextMessageDesk", [this] {
           finish_word_and_animation();
           tap_path("alien_button");
           step(1.2f);
           tap_path("send_button");
           // Together with shoot's own 1.5 seconds, 3 seconds pass between the tap on send and the
           // picture.
           step(1.5f);
         }});
  shoot({"no_word", "", [] {}, false});
  shoot({"final_phase", "", [this] {
           engine().add_seconds(-5750);
           // The step comes before the closing, so a dialog that the jump in time brings up is
           // closed too and does not cover the picture.
           step(0.5f);
           play->close_all_dialogs();
         }});
}

TEST_F(PlayScreenshots, EachDialog) {
  shoot({"open_letter", "OpenLetterDialog", [this] { tap_path("HintDesk/open_letter_button"); }});
  shoot({"letter_square", "letter_square", [this] {
           tap_path("HintDesk/open_letter_button");
           tap_path("OpenLetterDialog/yes");
         }});
  shoot({"skip_word", "SkipWordDialog", [this] { tap_path("HintDesk/skip_word_button"); }});
  shoot({"remove_unused", "RemoveUnusedDialog",
         [this] { tap_path("HintDesk/remove_letters_button"); }});
  shoot({"add_crystals", "AddCrystallsDialog", [this] { play->show_add_crystalls_dialog(); }});
  shoot({"add_time", "AddTimeDialog", [this] { play->show_add_time_dialog(); }});
  shoot({"add_time_description", "AddTimeDescriptionDialog", [this] {
           // Nothing is tapped here: the jump in time alone must bring the dialog up within
           // shoot's 1.5 seconds.
           engine().add_seconds(-5700);
         }});
}

}  // namespace
