/*
 * Checks that PNG and WebP files decode to premultiplied RGBA pixels, that unusable files are
 * refused with a readable reason, and that encoding and decoding give the same pixels back. Inputs
 * come from fixture files or are built in memory by patching the header of a valid PNG.
 */
#include "platform/resources/image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/resources/file_utils.h"

namespace platform {
namespace {

// A file that cannot be read becomes an empty vector, which then shows up as a failed decode.
std::vector<uint8_t> fixture(const std::string& name) {
  return FileUtils::instance()
      .readBytes(std::string(STARLOOM_FIXTURES_DIR) + "/gfx/" + name)
      .value_or(std::vector<uint8_t>{});
}

TEST(ImageDecoding, PngAndWebpArePremultipliedOnLoad) {
  std::string error;
  auto webp = decodeImage(fixture("tiny.webp"), error);
  ASSERT_TRUE(webp) << error;
  EXPECT_EQ(webp->width, 2);
  EXPECT_EQ(std::vector<uint8_t>(webp->at(0, 0), webp->at(0, 0) + 4),
            (std::vector<uint8_t>{255, 0, 0, 255}));
  // Blue at alpha 128: premultiplying gives 255 * 128 / 255 = 128, so colour and alpha are equal.
  EXPECT_EQ(std::vector<uint8_t>(webp->at(1, 0), webp->at(1, 0) + 4),
            (std::vector<uint8_t>{0, 0, 128, 128}));

  auto png = decodeImage(fixture("tiles.png"), error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->height, 64);
  EXPECT_EQ(png->at(40, 0)[0], 128);  // white at half coverage
}

// A PNG whose header claims `width` x `height`, with the header's checksum
// made right again, so only its size is wrong.
std::vector<uint8_t> pngClaiming(uint32_t width, uint32_t height) {
  Image one;
  one.width = one.height = 1;
  one.pixels = {255, 0, 0, 255};
  std::string error;
  std::vector<uint8_t> file = *encodePng(one, error);
  auto put32 = [&](size_t at, uint32_t v) {
    // PNG numbers are big-endian: 8193 is written as 0, 0, 32, 1.
    for (int i = 0; i < 4; ++i) file[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
  };
  put32(16, width);  // IHDR data follows the signature, length and type
  put32(20, height);
  // The checksum covers the 4 type bytes and 13 data bytes from offset 12, and is stored right
  // behind them at 12 + 17 = 29.
  put32(29, uint32_t(crc32(0, file.data() + 12, 17)));
  return file;
}

TEST(ImageDecoding, BrokenFilesGiveAReason) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  auto webp = fixture("tiny.webp");
  // The WebP cut to 20 bytes keeps its signature, so it fails as WebP data and not as an unknown
  // format. The 8193 x 1 picture has few pixels and is refused for its width alone.
  const Case cases[] = {
      {{}, "not a PNG or WebP image"},
      {{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}, "not a PNG or WebP image"},
      {fixture("broken.png"), "bad PNG"},
      {std::vector<uint8_t>(webp.begin(), webp.begin() + 20), "bad WebP data"},
      {pngClaiming(100000, 100000), "picture too large (100000 x 100000)"},
      {pngClaiming(8193, 1), "picture too large"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(decodeImage(c.bytes, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(ImageDecoding, PngEncodingKeepsPremultipliedPixels) {
  Image image;
  image.width = 2;
  image.height = 1;
  // The second pixel has alpha 128, so its colours must survive being divided by alpha and
  // multiplied again: 64 becomes about 128 and returns to 64.
  image.pixels = {10, 20, 30, 255, 64, 0, 32, 128};
  std::string error;
  auto file = encodePng(image, error);
  ASSERT_TRUE(file) << error;
  auto back = decodeImage(*file, error);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, image.pixels);
}

}  // namespace
}  // namespace platform
