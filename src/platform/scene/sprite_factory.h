// The create() pattern for sprite kinds whose init has a name of its own.
// It logs nothing; the failing init says why.
//
// The factory pattern for sprite kinds whose initialisations have names of
// their own: allocate, run `init` on the new object, hand it out
// autoreleased, or destroy it and return nullptr when `init` fails.
//
//   return createSpriteWith<NinePatch>([&](NinePatch& p) { return p.initWithSpriteFrame(f); });
#pragma once

#include <new>

namespace platform {

template <class T, class Init>
T* createSpriteWith(Init&& init) {
  T* object = new (std::nothrow) T();
  if (!object) return nullptr;
  if (!init(*object)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace platform
