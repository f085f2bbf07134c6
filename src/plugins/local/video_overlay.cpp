/*
 * Draws the countdown and progress bar of a rewarded video on top of the modal layer. It keeps no
 * time of its own: its owner passes in the seconds left, and setSecondsLeft() updates the text and
 * the bar. onTap and onBack are left unset here.
 */
#include "plugins/local/video_overlay.h"

#include "platform/base/create.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"

namespace plugins {

VideoOverlay* VideoOverlay::create(const std::string& unit, int seconds) {
  return platform::createAndInit<VideoOverlay>(unit, seconds);
}

bool VideoOverlay::init(const std::string& unit, int seconds) {
  // Must run first, since the lines and the bar are laid out from the size it sets.
  if (!ModalLayer::init()) return false;
  setName("VideoOverlay");  // the automation tree's id
  addLine("Rewarded video", 0.62f, 0.05f);
  addLine(unit, 0.56f, 0.03f);
  countdown_ = addLine(std::to_string(seconds), 0.42f, 0.12f);
  // Set before draw_progress(), which divides by it.
  seconds_ = seconds;
  progress_ = platform::DrawNode::create();
  addChild(progress_);
  draw_progress(seconds);
  return true;
}

void VideoOverlay::setSecondsLeft(int seconds) {
  if (countdown_) countdown_->setString(std::to_string(seconds));
  draw_progress(seconds);
}

void VideoOverlay::draw_progress(int seconds_left) {
  const platform::Size& size = getContentSize();
  // With 5 seconds in all and 2 left, (5 - 2) / 5 fills 0.6 of the bar. A length of zero shows it
  // full and avoids dividing by zero.
  float played = seconds_ > 0 ? float(seconds_ - seconds_left) / float(seconds_) : 1;
  platform::Vec2 origin(size.width * 0.2f, size.height * 0.33f);
  float width = size.width * 0.6f, height = size.height * 0.008f;
  progress_->clear();
  progress_->drawSolidRect(origin, origin + platform::Vec2(width, height), platform::Color4F(1, 1, 1, 0.2f));
  progress_->drawSolidRect(origin, origin + platform::Vec2(width * played, height),
                           platform::Color4F(1.0f, 0.45f, 0.0f, 1.0f));
}

std::string VideoOverlay::countdownText() const { return countdown_ ? countdown_->getString() : std::string(); }

}  // namespace plugins
