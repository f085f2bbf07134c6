#pragma once
// Intrusive reference counting, the base of every engine object.
// Not thread-safe, and no weak references.
//
// A new object starts with a count of one, owned by whoever made it.
// Factories hand objects out autoreleased: the current AutoreleasePool drops
// that first reference when the director drains it at the end of the frame,
// so an object nobody retained by then is destroyed.
//
//   retain()          one more owner
//   release()         one owner less; the last one destroys the object
//   autorelease()     release() later, when the pool drains
//
// Main thread only.

namespace platform {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  void release();
  Ref* autorelease();
  unsigned referenceCount() const { return reference_count_; }

 protected:
  Ref() = default;

 private:
  unsigned reference_count_ = 1;
};

}  // namespace platform
