#include "plugins/local/video_overlay.h"

#include "platform/base/create.h"
#include "platform/scene/label.h"

namespace plugins {

VideoOverlay* VideoOverlay::create(const std::string& unit, int seconds) {
  return platform::createAndInit<VideoOverlay>(unit, seconds);
}

bool VideoOverlay::init(const std::string& unit, int seconds) {
  if (!ModalLayer::init()) return false;
  addLine("Rewarded video", 0.62f, 0.05f);
  addLine(unit, 0.56f, 0.03f);
  countdown_ = addLine(std::to_string(seconds), 0.42f, 0.12f);
  return true;
}

void VideoOverlay::setSecondsLeft(int seconds) {
  if (countdown_) countdown_->setString(std::to_string(seconds));
}

std::string VideoOverlay::countdownText() const { return countdown_ ? countdown_->getString() : std::string(); }

}  // namespace plugins
