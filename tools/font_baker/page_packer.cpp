/*
 * Lays rectangles out in rows, left to right and top to bottom, on trial pages of growing size.
 * pack() returns at the first single page that holds everything, and its last call may open
 * further pages of the largest size. An empty list gives one 256 x 128 page.
 */
#include "page_packer.h"

#include <algorithm>
#include <numeric>

bool PagePacker::pack(const std::vector<Size>& sizes, int padding, int maxPage) {
  for (int width = 256; width <= maxPage; width *= 2)
    for (int height : {width / 2, width})
      if ((width < maxPage || height < maxPage) && packInto(sizes, padding, {width, height}, true)) return true;
  return packInto(sizes, padding, {maxPage, maxPage}, false);
}

// Tallest first, so each row wastes little height.
bool PagePacker::packInto(const std::vector<Size>& sizes, int padding, Size page, bool onePage) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
  places_.assign(sizes.size(), {});
  int current = 0, x = padding, y = padding, row_height = 0;
  for (size_t i : order) {
    int w = sizes[i].width, h = sizes[i].height;
    if (w + 2 * padding > page.width || h + 2 * padding > page.height) return false;
    // On a page 256 wide with padding 2, a width of 60 at x = 200 needs 262, so it starts a new
    // row.
    if (x + w + padding > page.width) {
      x = padding;
      y += row_height + padding;
      row_height = 0;
    }
    if (y + h + padding > page.height) {
      if (onePage) return false;
      ++current;
      x = y = padding;
      row_height = 0;
    }
    // Stored under the original index, so sorting does not change the caller's order.
    places_[i] = PackedRect{current, x, y};
    x += w + padding;
    row_height = std::max(row_height, h);
  }
  page_width_ = page.width;
  page_height_ = page.height;
  page_count_ = current + 1;
  return true;
}
