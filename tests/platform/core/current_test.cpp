/*
 * Checks a slot that answers with an object set by the caller or, when none is set, with a
 * default. Scoped overrides replace the answer for a block and restore the previous one.
 */
#include "platform/base/current.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Service {
  int id;
};

Service& fallbackService() {
  static Service service{0};
  return service;
}

TEST(Current, AnswersTheOneSetLastAndTheDefaultOtherwise) {
  Current<Service> slot{fallbackService};
  Service mine{1};
  EXPECT_EQ(slot.get().id, 0);
  slot.set(&mine);
  EXPECT_EQ(slot.get().id, 1);
  slot.set(nullptr);
  EXPECT_EQ(slot.get().id, 0);
  slot.set(&mine);
  slot.reset();
  EXPECT_EQ(&slot.get(), &fallbackService());
}

TEST(Current, OverridesNestAndPutBackWhatWasInUse) {
  Current<Service> slot{fallbackService};
  Service outer{1}, inner{2}, set_by_hand{3};
  // Set by hand first, so unwinding must end at 3 and not at the fallback's 0.
  slot.set(&set_by_hand);
  {
    Current<Service>::Override use_outer(slot, outer);
    {
      Current<Service>::Override use_inner(slot, inner);
      EXPECT_EQ(slot.get().id, 2);
    }
    EXPECT_EQ(slot.get().id, 1);
  }
  EXPECT_EQ(slot.get().id, 3);
}

}  // namespace
}  // namespace platform
