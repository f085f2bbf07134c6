#pragma once
// The create() pattern: allocate, init, autorelease, or nullptr when init fails.
// It logs nothing; the failing init says why.
//
// The factory pattern of engine objects: allocate without throwing, run
// init(args...), and hand the object out autoreleased, or destroy it and
// return nullptr when init fails.
//
//   static Sprite* create(const std::string& name) { return createAndInit<Sprite>(name); }
#include <new>
#include <utility>

namespace platform {

template <class T, class... Args>
T* createAndInit(Args&&... args) {
  T* object = new (std::nothrow) T();
  if (!object) return nullptr;
  if (!object->init(std::forward<Args>(args)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace platform
