/*
 * Draws the frame figures as text made of solid rectangles. show formats them with textOf, clears
 * the old shapes, measures the longest line to size the background, then passes each line to
 * drawText, which draws one rectangle for each lit cell of a glyph. The background goes in before
 * the text so that it lies beneath it.
 */
#include "platform/scene/stats_overlay.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/create.h"

namespace platform {
namespace {

// 5 × 5 glyphs, rows top first, '#' lit.
struct Glyph {
  char c;
  const char* rows[5];
};

// Holds the digits, the point and the letters of textOf's words. A new word there needs its
// letters here, or drawText leaves gaps for them.
constexpr Glyph kGlyphs[] = {
    {'0', {"#####", "#...#", "#...#", "#...#", "#####"}}, {'1', {"..#..", ".##..", "..#..", "..#..", ".###."}},
    {'2', {"#####", "....#", "#####", "#....", "#####"}}, {'3', {"#####", "....#", ".####", "....#", "#####"}},
    {'4', {"#...#", "#...#", "#####", "....#", "....#"}}, {'5', {"#####", "#....", "#####", "....#", "#####"}},
    {'6', {"#####", "#....", "#####", "#...#", "#####"}}, {'7', {"#####", "....#", "...#.", "..#..", "..#.."}},
    {'8', {"#####", "#...#", "#####", "#...#", "#####"}}, {'9', {"#####", "#...#", "#####", "....#", "#####"}},
    {'.', {".....", ".....", ".....", ".....", "..#.."}}, {'m', {".....", "##.#.", "#.#.#", "#.#.#", "#.#.#"}},
    {'s', {".....", ".####", ".##..", "...##", "####."}}, {'d', {"....#", "....#", ".####", "#...#", ".####"}},
    {'r', {".....", "#.##.", "##...", "#....", "#...."}}, {'a', {".....", ".###.", "....#", ".####", ".####"}},
    {'w', {".....", "#...#", "#.#.#", "#.#.#", ".#.#."}}, {'n', {".....", "####.", "#...#", "#...#", "#...#"}},
    {'o', {".....", ".###.", "#...#", "#...#", ".###."}}, {'e', {".....", ".###.", "#####", "#....", ".###."}},
};

const Glyph* glyphOf(char c) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.c == c) return &glyph;
  }
  return nullptr;  // a space
}

// Must match the number of lines textOf writes: show takes the background's height and the first
// line's place from it.
constexpr int kLines = 3;
const Color4F kBackground{0, 0, 0, 0.6f};
const Color4F kInk{1, 1, 1, 1};

}  // namespace

StatsOverlay* StatsOverlay::create() {
  StatsOverlay* overlay = createAndInit<StatsOverlay>(1.0f);
  if (overlay) overlay->setName("StatsOverlay");
  return overlay;
}

std::string StatsOverlay::textOf(const FrameStats& stats) {
  char text[96];
  std::snprintf(text, sizeof text, "%.1f ms\n%d draws\n%d nodes",
                (stats.logicSeconds + stats.submissionSeconds) * 1000, stats.drawCalls, stats.nodes);
  return text;
}

void StatsOverlay::show(const FrameStats& stats, const Size& viewSize) {
  text_ = textOf(stats);
  clear();
  // About 180 glyph pixels across the view, whatever its size.
  float pixel = viewSize.width / 180;
  float lineHeight = pixel * 7;
  size_t longest = 0;
  for (size_t start = 0, end; start <= text_.size(); start = end + 1) {
    // After the last newline find returns npos, which min turns into the end of the text; start
    // then passes size() and the loop stops.
    end = std::min(text_.find('\n', start), text_.size());
    longest = std::max(longest, end - start);
  }
  // A character takes 6 glyph pixels, the sixth a gap. Nine characters give 57: 2 of left margin,
  // 53 of text and 2 at the right.
  float width = pixel * float(6 * longest + 3);
  drawSolidRect(Vec2(0, 0), Vec2(width, lineHeight * kLines + pixel), kBackground);
  // In glyph pixels the background is 22 high and the first line's top is at 20, the next at 13
  // and the last at 6, whose glyphs end at 1.
  float y = lineHeight * kLines - pixel;  // the first line's top
  for (size_t start = 0, end; start <= text_.size(); start = end + 1) {
    end = std::min(text_.find('\n', start), text_.size());
    drawText(text_.substr(start, end - start), pixel * 2, y, pixel);
    y -= lineHeight;
  }
}

void StatsOverlay::drawText(const std::string& line, float x, float top, float pixel) {
  for (char c : line) {
    if (const Glyph* glyph = glyphOf(c)) {
      for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
          if (glyph->rows[row][col] != '#') continue;
          // y grows upwards while rows go down, so a cell's lower corner is row + 1 pixels below
          // the top.
          Vec2 corner(x + col * pixel, top - (row + 1) * pixel);
          drawSolidRect(corner, corner + Vec2(pixel, pixel), kInk);
        }
      }
    }
    // Characters without a glyph advance too; this is how a space gets its width.
    x += pixel * 6;
  }
}

}  // namespace platform
