// Screenshots of the two dialogs with a styled message in each of the five
// colour designs, on a phone (720 x 1280, medium set) and a tablet
// (1536 x 2048, high set), written to <build>/screenshots/ for a person to
// look at. The run also checks what can be checked by pixels: band, button
// and overlay colours, and the area each dialog takes on that screen.
//
// Each screen runs in a child process: whether the screen counts as large is
// decided once per process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "message_box_test_env.h"
#include "platform/gfx/offscreen.h"
#include "platform/runtime/device.h"
#include "platform/scene/draw_node.h"
#include "ui/dialogs.h"
#include "ui/large_screen.h"
#include "ui/message_box_colours.h"

namespace {

using platform::Color3B;
using platform::Node;
using platform::Vec2;

struct Screen {
  const char* name;
  int width, height, dpi;
  const char* set;
  // Fractions of the screen: the height of the dialog's centre, its greatest width, and its
  // greatest height for each kind of dialog. On the phone the OK dialog is centred at 0.6 x 1280 =
  // 768 and may take 619.2 x 896 pixels.
  float area_y, area_w, area_h_ok, area_h_yes_no;  // the dialog's area on the overlay
};

constexpr Screen kPhone{"phone", 720, 1280, 320, "md", 0.6f, 0.86f, 0.7f, 0.56f};
constexpr Screen kTablet{"tablet", 1536, 2048, 264, "hd", 0.62f, 0.6f, 0.48f, 0.48f};

using Failures = std::vector<std::string>;

// Runs `body` in a child process and returns the failures it reported.
Failures in_child(const std::function<void(Failures&)>& body) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {"no pipe"};
  pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    // Must come before the body, since the forked process inherits whatever answer its parent has
    // stored.
    forget_large_screen();  // an earlier test in this process may have asked already
    Failures failures;
    body(failures);
    std::string report;
    // Failures travel as one line each and the parent splits them at newlines, so a message must
    // not contain a newline.
    for (const auto& line : failures) report += line + "\n";
    ssize_t written = write(pipe_ends[1], report.data(), report.size());
    // Leaves without running the exit handlers and static destructors copied from the parent. The
    // status tells only whether the whole report was written; failed checks are in the text.
    _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  // The parent has to give up its own write end, or read would never report the end of the data
  // and the loop below would wait forever.
  close(pipe_ends[1]);
  std::string report;
  char buffer[512];
  // Reads to the end before waiting for the child. A report larger than the pipe's buffer would
  // block the child in write, and waiting first would then block both.
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  Failures failures;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) failures.push_back(line);
  // Catches a child that crashed or was cut short, whose report may be empty and would otherwise
  // look like success.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failures.push_back("the child process failed");
  return failures;
}

std::string describe(const Color3B& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

void expect_colour(Failures& failures, const platform::Image& frame, const Vec2& at, const Color3B& expected,
                   const std::string& what) {
  const uint8_t* p = platform::test::pixelAt(frame, int(at.x), int(at.y));
  Color3B got(p[0], p[1], p[2]);
  // Allows 2 steps per channel for rounding in blending. The bytes are widened to int before the
  // subtraction, so a negative difference does not wrap.
  if (std::abs(got.r - expected.r) > 2 || std::abs(got.g - expected.g) > 2 || std::abs(got.b - expected.b) > 2)
    failures.push_back(what + ": " + describe(got) + " instead of " + describe(expected));
}

void expect_area(Failures& failures, const Screen& screen, const Node* dialog, float area_h, const std::string& what) {
  float w = screen.area_w * screen.width, h = area_h * screen.height;
  const platform::Size& size = dialog->getContentSize();
  bool centred = std::abs(dialog->getPositionX() - 0.5f * screen.width) < 0.5f &&
                 std::abs(dialog->getPositionY() - screen.area_y * screen.height) < 0.5f;
  // The dialog must stay within its area and also fill it in at least one direction, so one that
  // is merely small enough does not pass.
  bool fits = size.width <= w + 0.5f && size.height <= h + 0.5f &&
              (std::abs(size.width - w) < 0.5f || std::abs(size.height - h) < 0.5f);
  if (!centred || !fits) failures.push_back(what + ": not in its area on the " + screen.name);
}

// Colours of three parts of a shown dialog: the band, the overlay beside
// the dialog, and each button's face beside its label.
void check_dialog(Failures& failures, const platform::Image& frame, Node* overlay, unsigned design,
                  const std::vector<Color3B>& button_colours, const std::string& what) {
  // Relies on the dialog being the overlay's first child; shoot() makes the same assumption.
  Node* dialog = overlay->getChildren().at(0);
  const platform::Size& size = dialog->getContentSize();
  expect_colour(failures, frame, dialog->convertToWorldSpace({0.2f * size.width, 0.78f * size.height}),
                message_band_colour(design), what + " band");
  // Black at 112 over the backdrop (0, 9, 37).
  expect_colour(failures, frame, {2, 2}, {0, 5, 21}, what + " overlay");
  // The buttons are the dialog's direct children that are draw nodes. They are collected in child
  // order, which must match the order of button_colours.
  std::vector<Node*> buttons;
  for (Node* child : dialog->getChildren())
    if (dynamic_cast<platform::DrawNode*>(child)) buttons.push_back(child);
  // Stops here on a mismatch, because the loop below indexes button_colours by button.
  if (buttons.size() != button_colours.size()) {
    failures.push_back(what + ": " + std::to_string(buttons.size()) + " buttons");
    return;
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    const platform::Size& face = buttons[i]->getContentSize();
    expect_colour(failures, frame, buttons[i]->convertToWorldSpace({0.08f * face.width, 0.5f * face.height}),
                  button_colours[i], what + " button " + std::to_string(i));
  }
}

// Takes each channel to 0.7 of its value, rounded: 114 becomes 79.8 and then 80. The OK button is
// expected in this darker shade of its design's band.
Color3B shaded(const Color3B& c) {
  auto part = [](uint8_t v) { return static_cast<uint8_t>(std::lround(v * 0.7f)); };
  return {part(c.r), part(c.g), part(c.b)};
}

const platform::Color4B kGold(254, 184, 1, 255);

// Runs inside the child process, so problems are added to the list for in_child to carry back; a
// test assertion made here would not reach the parent's results.
void shoot(const Screen& screen, Failures& failures) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(STARLOOM_BINARY_DIR) / "screenshots";
  fs::create_directories(folder);
  platform::test::Offscreen offscreen(screen.width, screen.height);
  if (!offscreen.ready()) return failures.push_back("no offscreen target");
  // The frame matches the offscreen target in size, so world coordinates can be used as pixel
  // positions. Size and density are set before the first dialog because the large-screen answer is
  // kept once it has been asked for.
  platform::Director::getInstance()->setFrameSize(platform::Size(float(screen.width), float(screen.height)));
  platform::Device::setDpi(screen.dpi);
  ge_cur_locale = GE_LOCALE_EN;
  message_box_test::Environment env(screen.set);
  if (!env.loaded) return failures.push_back("sheets missing");
  const text_items notice = {{U"You guessed "},
                             {U"12 words", kGold, 1.2f},
                             {U" in a row and earned a bonus of "},
                             {U"15 crystals", kGold, 1.2f},
                             {U"!"}};
  const text_items question = {{U"Open one letter of the word for "}, {U"15 crystals", kGold, 1.2f}, {U"?"}};
  for (unsigned design = 0; design <= 4; ++design) {
    // Set before the scene and the dialogs are built, so that they are made in this design.
    env.store->design = static_cast<int>(design);
    std::string suffix = "_design" + std::to_string(design) + "_" + screen.name;
    auto* scene = env.show_scene();
    Node* ok = show_dialog_ok(scene, "info_icon.png", notice, 0.7f, 5, {});
    if (!ok) return failures.push_back("no OK dialog");
    static_cast<Dialog_OK*>(ok->getChildren().at(0))->increase_icon(2);
    platform::Image frame = offscreen.frame();
    std::string error;
    if (!offscreen.renderer->saveFrameAsPng((folder / ("dialog_ok" + suffix + ".png")).string(), error))
      failures.push_back(error);
    check_dialog(failures, frame, ok, design, {shaded(message_band_colour(design))}, "OK" + suffix);
    expect_area(failures, screen, ok->getChildren().at(0), screen.area_h_ok, "OK" + suffix);

    // Shown on the scene that had the OK dialog. The same overlay colour is expected again, so
    // just one layer of black may cover the backdrop: a second would take blue from 21 down to
    // about 12.
    Node* yes_no = show_dialog_y_n(scene, "question_icon.png", question, 0.7f, 5, {}, {});
    if (!yes_no) return failures.push_back("no Yes/No dialog");
    frame = offscreen.frame();
    if (!offscreen.renderer->saveFrameAsPng((folder / ("dialog_y_n" + suffix + ".png")).string(), error))
      failures.push_back(error);
    // Left to right in child order, and the same in all designs, unlike the OK button, whose
    // colour follows the band.
    check_dialog(failures, frame, yes_no, design, {{0, 154, 119}, {166, 38, 101}}, "Yes/No" + suffix);
    expect_area(failures, screen, yes_no->getChildren().at(0), screen.area_h_yes_no, "Yes/No" + suffix);
  }
}

TEST(DialogScreenshots, FiveDesignsOnAPhoneAndATablet) {
  // Each screen gets a child process of its own, and its failures are raised here in the parent
  // under the screen's name.
  for (const Screen* screen : {&kPhone, &kTablet}) {
    SCOPED_TRACE(screen->name);
    for (const std::string& failure : in_child([screen](Failures& failures) { shoot(*screen, failures); }))
      ADD_FAILURE() << failure;
  }
}

}  // namespace
