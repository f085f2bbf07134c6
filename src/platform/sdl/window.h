// The desktop window with its OpenGL ES 2.0 context.
// It draws nothing itself; the GL renderer draws into it.
//
// Portrait and resizable; the caller gives the size in pixels, the screen
// density the game is told and the context attributes to ask for. With
// fitToDisplay a size larger than the display's usable area is scaled down
// to fit it, aspect kept. With SDL_VIDEODRIVER=offscreen the same code gets
// a real context without a display, which is how tests render.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

struct ContextAttributes {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
  int multisamples = 0;  // 0: no multisampling
};

struct WindowSettings {
  std::string title = "Starloom";
  int width = 540;   // pixels
  int height = 960;  // pixels
  int dpi = 160;     // what the device query reports
  bool hidden = false;
  bool fitToDisplay = false;
  ContextAttributes context = {};
};

// `width` × `height` scaled down, aspect kept, to fit within `maxWidth` ×
// `maxHeight`; unchanged when it fits already or the limit is empty.
void fitSize(int& width, int& height, int maxWidth, int maxHeight);

class Window {
 public:
  // Opens the window and makes its context current; nothing on failure,
  // with SDL's reason in `error`.
  static std::unique_ptr<Window> open(const WindowSettings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Size of the drawable surface in pixels (follows resizing).
  int pixelWidth() const;
  int pixelHeight() const;
  int dpi() const { return dpi_; }

  void present();  // shows the frame drawn into the default framebuffer
  SDL_Window* sdlWindow() const { return window_; }

 private:
  Window(SDL_Window* window, void* context, int dpi);

  SDL_Window* window_;
  void* context_;
  int dpi_;
};

}  // namespace platform
