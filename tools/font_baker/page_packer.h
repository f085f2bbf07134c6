#pragma once

#include <vector>

struct PackedRect {
  int page = 0, x = 0, y = 0;
};

// Places rectangles in rows on square pages, keeping `padding` pixels around
// each. Uses the smallest power-of-two page from 256 up to maxPage that holds
// everything, else as many maxPage pages as needed. A rectangle larger than
// a page makes pack() fail.
class PagePacker {
 public:
  struct Size {
    int width, height;
  };

  bool pack(const std::vector<Size>& sizes, int padding, int maxPage);
  int pageSize() const { return page_size_; }
  int pageCount() const { return page_count_; }
  const std::vector<PackedRect>& places() const { return places_; }

 private:
  bool packInto(const std::vector<Size>& sizes, int padding, int page, bool onePage);

  int page_size_ = 0, page_count_ = 0;
  std::vector<PackedRect> places_;
};
