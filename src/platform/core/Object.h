#pragma once

#include <memory>

namespace blz {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Liveness {
  Object* target = nullptr;
};
}  // namespace detail

// Base of scene objects and components: anything a `Ref` can point at.
class Object {
 public:
  Object() : life_(std::make_shared<detail::Liveness>(detail::Liveness{this})) {}
  virtual ~Object() { life_->target = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False once the object has been destroyed (its memory may still be held for the frame).
  bool alive() const { return life_->target != nullptr; }
  const std::shared_ptr<detail::Liveness>& liveness() const { return life_; }

 protected:
  void markDestroyed() { life_->target = nullptr; }

 private:
  std::shared_ptr<detail::Liveness> life_;
};

}  // namespace blz
