// Decoded pictures in memory (premultiplied RGBA), PNG and WebP decoding, PNG encoding.
// No other formats and no scaling.
//
// Every picture the engine draws is held as 8-bit RGBA with premultiplied
// alpha, rows top to bottom. Decoders take straight-alpha files (PNG, WebP)
// and premultiply once, so blending is always ONE, ONE_MINUS_SRC_ALPHA.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes, premultiplied RGBA

  bool empty() const { return width <= 0 || height <= 0; }
  // The four premultiplied bytes of pixel (x, y), y counted from the top.
  const uint8_t* at(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
};

// Decodes a PNG or WebP file held in memory (the format is told by its first
// bytes). On failure returns nothing and puts a short reason in `error`;
// pictures wider or higher than 8192 pixels are refused as damaged.
std::optional<Image> decodeImage(const std::vector<uint8_t>& file, std::string& error);

// Multiplies colour by alpha in place (straight → premultiplied).
void premultiplyAlpha(std::vector<uint8_t>& rgba);

// Encodes premultiplied pixels as a straight-alpha PNG file in memory.
std::optional<std::vector<uint8_t>> encodePng(const Image& image, std::string& error);

}  // namespace platform
