#include "platform/resources/image.h"

#include <gtest/gtest.h>

#include "platform/resources/file_utils.h"

namespace platform {
namespace {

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
  EXPECT_EQ(std::vector<uint8_t>(webp->at(1, 0), webp->at(1, 0) + 4),
            (std::vector<uint8_t>{0, 0, 128, 128}));

  auto png = decodeImage(fixture("tiles.png"), error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->height, 64);
  EXPECT_EQ(png->at(40, 0)[0], 128);  // white at half coverage
}

TEST(ImageDecoding, BrokenFilesGiveAReason) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  auto webp = fixture("tiny.webp");
  const Case cases[] = {
      {{}, "not a PNG or WebP image"},
      {{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}, "not a PNG or WebP image"},
      {fixture("broken.png"), "bad PNG"},
      {std::vector<uint8_t>(webp.begin(), webp.begin() + 20), "bad WebP data"},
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
