#pragma once

#include <compare>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Errors.h"
#include "platform/core/Object.h"

namespace blz {

std::string readableTypeName(const std::type_info& type);
std::string readableTypeName(const char* mangledName);
[[noreturn]] void throwMissing();

// A weak handle to a scene object or component. It tests false once its target is destroyed,
// and following a dead handle raises MissingObjectError instead of touching freed memory.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), life_(target ? target->liveness() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : ptr_(other.unchecked()), life_(other.livenessToken()) {}

  explicit operator bool() const { return life_ && life_->target; }
  T* get() const { return *this ? ptr_ : nullptr; }
  T& operator*() const { return checked(); }
  T* operator->() const { return &checked(); }

  // The handle as another type when its target is one, else an empty handle.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // A destroyed target compares equal to null, the way the game asks "does it still exist".
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
  }
  bool operator==(std::nullptr_t) const { return !*this; }
  bool operator==(const T* other) const { return get() == other; }

  T* unchecked() const { return ptr_; }
  const std::shared_ptr<detail::Liveness>& livenessToken() const { return life_; }

 private:
  T& checked() const {
    if (!*this) throwMissing();
    return *ptr_;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<detail::Liveness> life_;
};

}  // namespace blz
