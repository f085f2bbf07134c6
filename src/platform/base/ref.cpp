/*
 * Counts owners and deletes the object on the last release.
 */
#include "platform/base/ref.h"

#include <cassert>

#include "platform/base/autorelease_pool.h"

namespace platform {

Ref::~Ref() = default;

void Ref::retain() {
  assert(reference_count_ > 0);
  ++reference_count_;
}

void Ref::release() {
  assert(reference_count_ > 0);
  if (--reference_count_ == 0) delete this;
}

// Adds no reference: the pool's later release drops one already held.
Ref* Ref::autorelease() {
  AutoreleasePool::current().add(this);
  return this;
}

}  // namespace platform
