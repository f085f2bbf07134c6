/*
 * Draws a red 8 x 8 sprite offscreen with pixel dropping turned on. The texture must hold its
 * bytes until the first frame uploads them, then report none while its size and its picture stay.
 */
#include <gtest/gtest.h>

#include "platform/gfx/offscreen.h"
#include "platform/resources/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace platform {
namespace {

TEST(TexturePixels, DroppedAfterUploadTheTextureStillDrawsAndKeepsItsSize) {
  test::Offscreen offscreen(16, 16);
  ASSERT_TRUE(offscreen.ready());
  // The setting is shared by all textures, so it is switched on after the readiness check, which
  // may leave the test early, and off again below.
  Texture::setDropPixelsAfterUpload(true);
  Image image;
  image.width = image.height = 8;
  image.pixels.assign(8 * 8 * 4, 0);
  // Sets red and alpha in each four-byte pixel: opaque red.
  for (size_t i = 0; i < image.pixels.size(); i += 4) image.pixels[i] = image.pixels[i + 3] = 255;
  Texture* texture = Texture::create(std::move(image));
  Sprite* sprite = Sprite::createWithTexture(texture);
  sprite->setPosition(8, 8);
  Scene* scene = Scene::create();
  scene->addChild(sprite);
  Director::getInstance()->runWithScene(scene);
  EXPECT_EQ(texture->pixelBytes(), 8u * 8 * 4);  // kept until drawn
  Image frame = offscreen.frame();
  Texture::setDropPixelsAfterUpload(false);
  EXPECT_EQ(texture->pixelBytes(), 0u);
  EXPECT_EQ(texture->getContentSize(), Size(8, 8));
  const uint8_t* centre = test::pixelAt(frame, 8, 8);
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[1], 0);
  offscreen.frame();  // drawn again from the GL's copy
  EXPECT_EQ(test::pixelAt(offscreen.renderer->readFrame(), 8, 8)[0], 255);
}

}  // namespace
}  // namespace platform
