#pragma once
// The program's loop while the automation driver is on: the window's events
// are handled (closing it ends the program), requests are answered as they
// come, and the director is stepped only by the driver's advance and
// wait_for. The end of input ends the program through `end_program` (the
// delegate's doExit). A tcp channel prints its port on stdout first, as
// {"listening":"127.0.0.1","port":N}.
#include <functional>
#include <memory>
#include <string>

#include "desktop/automation/driver.h"
#include "desktop/automation/line_channel.h"
#include "desktop/options.h"

namespace platform {
class FrameLoop;
class GlRenderer;
}  // namespace platform

namespace desktop {

class AutomationLoop {
 public:
  // Nothing, with the reason in `error`, when the channel cannot be opened.
  static std::unique_ptr<AutomationLoop> open(const AutomationOption& option, platform::FrameLoop& window,
                                              platform::GlRenderer& renderer, std::function<void()> end_program,
                                              std::string& error);
  // Until the director ends; the director is then reset.
  void run();

  AutomationLoop(std::unique_ptr<LineChannel> channel, platform::FrameLoop& window, platform::GlRenderer& renderer,
                 std::function<void()> end_program);

 private:
  std::unique_ptr<LineChannel> channel_;
  platform::FrameLoop& window_;
  std::function<void()> end_program_;
  AutomationDriver driver_;
};

// Draws the running scene once into a framebuffer of the design size and
// writes it as PNG to `path`.
bool save_design_screenshot(platform::GlRenderer& renderer, const std::string& path, std::string& error);

}  // namespace desktop
