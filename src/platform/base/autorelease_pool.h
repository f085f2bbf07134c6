#pragma once
// The pool of objects waiting for a deferred release, drained once per frame.
// No nested pools, and no use from other threads.
//
// There is one pool; the director clears it once per frame, after drawing.
// An object autoreleased twice is released twice. Main thread only.
#include <vector>

namespace platform {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool& current();

  void add(Ref* object);
  // Releases every object added so far, also those added while clearing.
  void clear();

 private:
  std::vector<Ref*> objects_;
};

}  // namespace platform
