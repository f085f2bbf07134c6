/*
 * Joins a channel of request lines to the automation driver and keeps the window responsive
 * between requests. Each turn of the loop handles window events, waits briefly for one line, hands
 * it to the driver and writes the answer before the next line is read, so requests are answered
 * strictly in order. The window and the renderer are held by reference and must outlive the loop.
 */
#include "desktop/automation/automation_loop.h"

#include <cstdio>

#include "platform/render/framebuffer.h"
#include "platform/render/gl_renderer.h"
#include "platform/runtime/director.h"
#include "platform/sdl/frame_loop.h"

namespace desktop {
namespace {

// How long the loop waits for a request before it looks at the window's
// events again: short enough for closing the window to feel immediate.
constexpr int kRequestWaitMilliseconds = 20;

}  // namespace

std::unique_ptr<AutomationLoop> AutomationLoop::open(const AutomationOption& option, platform::FrameLoop& window,
                                                     platform::GlRenderer& renderer,
                                                     std::function<void()> end_program, std::string& error) {
  std::unique_ptr<LineChannel> channel;
  if (option.kind == AutomationOption::Kind::Tcp) {
    channel = LineChannel::tcp(option.port, error);
    if (!channel) return nullptr;
    std::printf("{\"listening\":\"127.0.0.1\",\"port\":%d}\n", channel->bound_port());
    // Flushed at once, since stdout may be a pipe and a client waiting for the port would
    // otherwise see nothing.
    std::fflush(stdout);
  } else {
    channel = LineChannel::stdio();
  }
  return std::make_unique<AutomationLoop>(std::move(channel), window, renderer, std::move(end_program));
}

AutomationLoop::AutomationLoop(std::unique_ptr<LineChannel> channel, platform::FrameLoop& window,
                               platform::GlRenderer& renderer, std::function<void()> end_program)
    : channel_(std::move(channel)),
      window_(window),
      end_program_(std::move(end_program)),
      driver_({[&window] { window.present(); },
               [&renderer](const std::string& path, std::string& error) {
                 return save_design_screenshot(renderer, path, error);
               }}) {}

void AutomationLoop::run() {
  platform::Director* director = platform::Director::getInstance();
  std::string line;
  while (!director->isEnded()) {
    window_.pumpEvents(0);
    // Handling the events may have ended the director; no further request is read then.
    if (director->isEnded()) break;
    switch (channel_->read_line(line, kRequestWaitMilliseconds)) {
      case LineChannel::Read::Line:
        channel_->write_line(driver_.handle(line));
        break;
      case LineChannel::Read::End:
        // This does not leave the loop by itself: the loop's condition does, once the director has
        // ended.
        end_program_();
        break;
      case LineChannel::Read::Nothing:
        break;
    }
  }
  director->reset();
}

bool save_design_screenshot(platform::GlRenderer& renderer, const std::string& path, std::string& error) {
  platform::Director* director = platform::Director::getInstance();
  const platform::Size& design = director->getDesignResolutionSize();
  auto target = platform::Framebuffer::create(int(design.width), int(design.height), error);
  if (!target) return false;
  renderer.setTarget(target.get());
  director->render();
  bool saved = renderer.saveFrameAsPng(path, error);
  // Unset whether or not saving worked, because the framebuffer is destroyed on return and the
  // renderer must not keep pointing at it.
  renderer.setTarget(nullptr);
  return saved;
}

}  // namespace desktop
