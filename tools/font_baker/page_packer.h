#pragma once

#include <vector>

struct PackedRect {
  int page = 0, x = 0, y = 0;
};

// Places rectangles in rows on pages, keeping `padding` pixels around each.
// Uses the smallest power-of-two page (square, or twice as wide as high)
// from 256 up to maxPage that holds everything, else as many square maxPage
// pages as needed. A rectangle larger than a page makes pack() fail.
class PagePacker {
 public:
  struct Size {
    int width, height;
  };

  bool pack(const std::vector<Size>& sizes, int padding, int maxPage);
  int pageWidth() const { return page_width_; }
  int pageHeight() const { return page_height_; }
  int pageCount() const { return page_count_; }
  const std::vector<PackedRect>& places() const { return places_; }

 private:
  bool packInto(const std::vector<Size>& sizes, int padding, Size page, bool onePage);

  int page_width_ = 0, page_height_ = 0, page_count_ = 0;
  std::vector<PackedRect> places_;
};
