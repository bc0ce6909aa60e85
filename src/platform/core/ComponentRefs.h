#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {

class SceneObject;

// Handles to an object's components taken at one moment, for a walk that calls into them: a
// callback that adds or removes components leaves the walk alone. An ordinary object's handles
// stay on the stack, so the walk, which runs for every contact and hook, allocates nothing.
class ComponentRefs {
 public:
  // Every component of `object` in order, but `except`.
  explicit ComponentRefs(const SceneObject& object, const Behaviour* except = nullptr);

  const Ref<Behaviour>* begin() const { return many_.empty() ? few_.data() : many_.data(); }
  const Ref<Behaviour>* end() const { return begin() + count_; }

 private:
  static constexpr std::size_t kOnStack = 16;
  std::array<Ref<Behaviour>, kOnStack> few_;
  std::vector<Ref<Behaviour>> many_;  // used instead of few_ for an object with more
  std::size_t count_ = 0;
};

}  // namespace blz
