#pragma once
// A wait of a given length inside a sequence.
// It touches nothing on its target.
//
// Does nothing for a while; the pause between steps of a sequence.
#include "platform/actions/action_interval.h"

namespace platform {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float seconds);
  bool init(float seconds) { return initWithDuration(seconds); }
  DelayTime* clone() const override { return create(getDuration()); }
  DelayTime* reverse() const override { return create(getDuration()); }
};

}  // namespace platform
