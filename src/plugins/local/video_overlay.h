#pragma once
// What the local rewarded video shows: the ad unit's name, a countdown of
// the seconds left and a bar of the time played. It cannot be skipped: taps
// and the back key do nothing.
#include <string>

#include "plugins/local/modal_layer.h"

namespace platform {
class DrawNode;
}

namespace plugins {

class VideoOverlay : public ModalLayer {
 public:
  static VideoOverlay* create(const std::string& unit, int seconds);
  bool init(const std::string& unit, int seconds);

  void setSecondsLeft(int seconds);
  // The countdown's text, "" when the font is missing.
  std::string countdownText() const;

 private:
  void draw_progress(int seconds_left);

  platform::Label* countdown_ = nullptr;  // children
  platform::DrawNode* progress_ = nullptr;
  int seconds_ = 0;
};

}  // namespace plugins
