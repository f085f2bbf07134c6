#pragma once
// Actions one after the other, with the time split exactly between them.
// It runs on one target only; parts that need another node use a call.
//
// Actions one after the other. The time is split exactly: every part whose
// end has been reached finishes in that frame, zero-length parts included,
// so the calls of a sequence of waits and calls fire in the frame their
// moment comes.
//
//   node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create(f)));
#include <vector>

#include "platform/actions/action_interval.h"
#include "platform/base/ref_ptr.h"

namespace platform {

class Sequence : public ActionInterval {
 public:
  // nullptr when the list is empty or holds a nullptr.
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  template <class... Actions>
  static Sequence* create(FiniteTimeAction* first, Actions*... rest) {
    return create(std::vector<FiniteTimeAction*>{first, rest...});
  }
  bool init(const std::vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Sequence* clone() const override;
  // nullptr when a part has no reverse.
  Sequence* reverse() const override;

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<double> ends_;  // end of each part, seconds from the start
  std::size_t current_ = 0;   // first part not finished
  bool current_started_ = false;
};

}  // namespace platform
