#include "page_packer.h"

#include <algorithm>
#include <numeric>

bool PagePacker::pack(const std::vector<Size>& sizes, int padding, int maxPage) {
  for (int page = 256; page < maxPage; page *= 2)
    if (packInto(sizes, padding, page, true)) return true;
  return packInto(sizes, padding, maxPage, false);
}

// Tallest first, so each row wastes little height.
bool PagePacker::packInto(const std::vector<Size>& sizes, int padding, int page, bool onePage) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
  places_.assign(sizes.size(), {});
  int current = 0, x = padding, y = padding, row_height = 0;
  for (size_t i : order) {
    int w = sizes[i].width, h = sizes[i].height;
    if (w + 2 * padding > page || h + 2 * padding > page) return false;
    if (x + w + padding > page) {
      x = padding;
      y += row_height + padding;
      row_height = 0;
    }
    if (y + h + padding > page) {
      if (onePage) return false;
      ++current;
      x = y = padding;
      row_height = 0;
    }
    places_[i] = PackedRect{current, x, y};
    x += w + padding;
    row_height = std::max(row_height, h);
  }
  page_size_ = page;
  page_count_ = current + 1;
  return true;
}
