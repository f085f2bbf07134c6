#pragma once
// What the local rewarded video shows: the ad unit's name and a countdown
// of the seconds left. It cannot be skipped: taps do nothing.
#include <string>

#include "plugins/local/modal_layer.h"

namespace plugins {

class VideoOverlay : public ModalLayer {
 public:
  static VideoOverlay* create(const std::string& unit, int seconds);
  bool init(const std::string& unit, int seconds);

  void setSecondsLeft(int seconds);
  // The countdown's text, "" when the font is missing.
  std::string countdownText() const;

 private:
  platform::Label* countdown_ = nullptr;  // a child
};

}  // namespace plugins
