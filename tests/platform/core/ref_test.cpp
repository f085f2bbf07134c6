/*
 * Checks the reference counting that objects, the autorelease pool and the owning pointer share:
 * an object starts with one reference and dies when the last is given back.
 */
#include "platform/base/ref.h"

#include <gtest/gtest.h>

#include "platform/base/autorelease_pool.h"
#include "platform/base/ref_ptr.h"

namespace platform {
namespace {

struct Counted : Ref {
  explicit Counted(int* destroyed) : destroyed_(destroyed) {}
  ~Counted() override { ++*destroyed_; }
  // Points outside the object, so the count can still be read after the object is gone.
  int* destroyed_;
};

TEST(Ref, AutoreleasedObjectDiesWhenThePoolDrainsUnlessRetained) {
  int destroyed = 0;
  auto* kept = new Counted(&destroyed);
  auto* dropped = new Counted(&destroyed);
  // Hands the initial reference to the pool instead of adding one, so the count is 2 only after
  // the retain.
  kept->autorelease();
  dropped->autorelease();
  kept->retain();
  EXPECT_EQ(kept->referenceCount(), 2u);
  AutoreleasePool::current().clear();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(kept->referenceCount(), 1u);
  kept->release();
  EXPECT_EQ(destroyed, 2);
}

TEST(Ref, RefPtrOwnsWhatItHolds) {
  int destroyed = 0;
  auto* object = new Counted(&destroyed);
  {
    RefPtr<Counted> a(object);
    object->release();  // now only `a` owns it
    RefPtr<Counted> b = a;
    EXPECT_EQ(object->referenceCount(), 2u);
    // Moving hands the reference over: b is left empty and the count stays 2, for a and c.
    RefPtr<Counted> c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(object->referenceCount(), 2u);
    a.reset();
    EXPECT_EQ(destroyed, 0);
    c = c;  // self-assignment keeps it
    EXPECT_EQ(object->referenceCount(), 1u);
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace platform
