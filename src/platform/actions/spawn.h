#pragma once
// Actions at the same time on one target, as long as the longest.
// It does not stretch the shorter parts to the longest.
//
// Actions at the same time on one target; it lasts as long as the longest.
// Each part finishes (progress 1) in the frame its own duration is reached.
#include <vector>

#include "platform/actions/action_interval.h"
#include "platform/base/ref_ptr.h"

namespace platform {

class Spawn : public ActionInterval {
 public:
  // nullptr when the list is empty or holds a nullptr.
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  template <class... Actions>
  static Spawn* create(FiniteTimeAction* first, Actions*... rest) {
    return create(std::vector<FiniteTimeAction*>{first, rest...});
  }
  bool init(const std::vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Spawn* clone() const override;
  Spawn* reverse() const override;  // nullptr when a part has no reverse

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

}  // namespace platform
