#include "platform/base/autorelease_pool.h"

#include "platform/base/ref.h"

namespace platform {

AutoreleasePool& AutoreleasePool::current() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
  // A destructor may autorelease more objects; keep going until quiet.
  while (!objects_.empty()) {
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
  }
}

}  // namespace platform
