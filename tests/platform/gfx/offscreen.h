// A hidden window with its GL context and a renderer drawing into an
// offscreen target of a given size, wired to the director. Tests that look
// at pixels make one per case.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/framebuffer.h"
#include "platform/render/gl_renderer.h"
#include "platform/runtime/director.h"
#include "platform/sdl/window.h"

namespace platform::test {

class Offscreen {
 public:
  Offscreen(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    window = Window::open({"test", 32, 32, 160, true}, error);
    if (!window) return;
    target = Framebuffer::create(width, height, error);
    renderer = std::make_unique<GlRenderer>();
    renderer->setTarget(target.get());
    Director::getInstance()->reset();
    Director::getInstance()->setDesignResolutionSize(Size(float(width), float(height)));
    Director::getInstance()->setRenderer(renderer.get());
  }
  ~Offscreen() { Director::getInstance()->reset(); }

  bool ready() const { return window && target; }
  // Runs one frame of the director and reads it back.
  Image frame() {
    Director::getInstance()->step(0);
    return renderer->readFrame();
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Framebuffer> target;
  std::unique_ptr<GlRenderer> renderer;
};

// Pixel (x, y) with y counted from the bottom, as node positions are.
inline const uint8_t* pixelAt(const Image& image, int x, int y) {
  return image.at(x, image.height - 1 - y);
}

}  // namespace platform::test
