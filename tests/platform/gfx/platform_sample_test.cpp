#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/resources/file_utils.h"
#include "platform/resources/image.h"

namespace platform {
namespace {

// Runs the sample program offscreen, as a player's first look at the engine,
// and keeps its picture in screenshots/ for people to look at.
TEST(PlatformSample, RendersItsSceneOffscreen) {
  std::string program = std::string(STARLOOM_BINARY_DIR) + "/src/desktop/platform_sample";
  ASSERT_TRUE(std::filesystem::exists(program)) << "build the platform_sample target first";
  std::string shot = std::string(STARLOOM_BINARY_DIR) + "/screenshots/platform-sample.png";
  std::filesystem::remove(shot);
  std::string command = "SDL_VIDEODRIVER=offscreen '" + program + "' --assets '" +
                        STARLOOM_ASSETS_DIR + "' --size 540x960 --screenshot '" + shot + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  auto file = FileUtils::instance().readBytes(shot);
  ASSERT_TRUE(file);
  std::string error;
  auto image = decodeImage(*file, error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->width, 540);
  ASSERT_EQ(image->height, 960);
  auto at = [&](float fx, float fyUp) { return image->at(int(fx * 539), int((1 - fyUp) * 959)); };
  const uint8_t* backdrop = at(0.01f, 0.99f);
  EXPECT_EQ(backdrop[0], 0);
  EXPECT_EQ(backdrop[1], 9);
  EXPECT_EQ(backdrop[2], 37);
  const uint8_t* panel = at(0.08f, 0.38f);  // tinted nine-patch, left of its text
  EXPECT_GT(panel[2], 200);
  EXPECT_GT(panel[0], 120);
  const uint8_t* diamond = at(0.12f, 0.14f);  // draw node fill
  EXPECT_GT(diamond[1], 180);
  EXPECT_LT(diamond[0], 40);
  const uint8_t* disc = at(0.55f, 0.60f);  // orange, turned by its shader's uniform
  EXPECT_GT(disc[1], disc[0]);
}

}  // namespace
}  // namespace platform
