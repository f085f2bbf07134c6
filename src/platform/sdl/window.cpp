/*
 * Opens an SDL window with an OpenGL ES 2.0 context and ties both, with the video subsystem, to
 * the life of one object. open goes in a fixed order: subsystem, context attributes, size, window,
 * context. A step that fails undoes the ones before it and returns null with SDL's reason. present
 * then swaps the buffers of that window.
 */
#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/gl_context_generation.h"
#include "platform/runtime/device.h"

namespace platform {
namespace {

// SDL reads these attributes when it creates the window and the context, so open calls this before
// both; setting them later would not change an existing context.
void requestContext(const ContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

void fitToDisplay(int& width, int& height) {
  SDL_Rect usable;
  // When the bounds of display 0 cannot be read, the size stays as asked.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  fitSize(width, height, usable.w, usable.h);
}

}  // namespace

void fitSize(int& width, int& height, int maxWidth, int maxHeight) {
  if (maxWidth <= 0 || maxHeight <= 0 || (width <= maxWidth && height <= maxHeight)) return;
  // The smaller ratio makes both sides fit: 540 × 960 within 1280 × 720 scales by 0.75 to 405 ×
  // 720. The floor of 1 keeps a very thin side from rounding down to zero.
  double scale = std::min(double(maxWidth) / width, double(maxHeight) / height);
  width = std::max(1, int(width * scale));
  height = std::max(1, int(height * scale));
}

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  requestContext(settings.context);
  int width = settings.width, height = settings.height;
  if (settings.fitToDisplay) fitToDisplay(width, height);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       width, height, flags);
  if (!window) {
    // The reason is copied before the cleanup, since later SDL calls may replace the error text.
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  noteNewGlContext();
  Device::setDpi(settings.dpi);
  // The interval applies to the current context, so this must follow SDL_GL_CreateContext, which
  // makes the new one current. With 0, present does not wait for the display's refresh.
  SDL_GL_SetSwapInterval(0);  // the frame loop paces itself at the animation interval
  return std::unique_ptr<Window>(new Window(window, context, settings.dpi));
}

Window::Window(SDL_Window* window, void* context, int dpi)
    : window_(window), context_(context), dpi_(dpi) {}

// Releases in the reverse order of open, the context before its window. SDL counts subsystem
// starts, so the quit here balances the one start made by open.
Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace platform
