#pragma once
// An owning smart pointer for Ref objects held as members.
// Not for plain objects; use std::unique_ptr there.
//
// An owning pointer to a Ref for members: it retains what it holds and
// releases it when it lets go. Copies retain again; moves hand over.
//
//   RefPtr<Sprite> icon_;
//   icon_ = Sprite::create(...);   // retained
//   icon_.reset();                 // released
#include <utility>

#include "platform/base/ref.h"

namespace platform {

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object) { retainHeld(); }  // NOLINT: implicit on purpose
  RefPtr(const RefPtr& other) : object_(other.object_) { retainHeld(); }
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~RefPtr() { releaseHeld(); }

  RefPtr& operator=(const RefPtr& other) {
    reset(other.object_);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      releaseHeld();
      object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
  }
  RefPtr& operator=(T* object) {
    reset(object);
    return *this;
  }

  void reset(T* object = nullptr) {
    if (object == object_) return;
    T* old = object_;
    object_ = object;
    retainHeld();
    if (old) old->release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const T* other) const { return object_ == other; }

 private:
  void retainHeld() {
    if (object_) object_->retain();
  }
  void releaseHeld() {
    if (object_) object_->release();
  }

  T* object_ = nullptr;
};

}  // namespace platform
