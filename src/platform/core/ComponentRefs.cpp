/*
 * Takes handles to an object's components, picking the storage once from the full component count.
 */
#include "platform/core/ComponentRefs.h"

#include "platform/core/SceneObject.h"

namespace blz {

ComponentRefs::ComponentRefs(const SceneObject& object, const Behaviour* except) {
  const auto& components = object.allComponents();
  if (components.size() > kOnStack) many_.reserve(components.size());
  for (const auto& c : components) {
    if (c.get() == except) continue;
    // The size decides, not count_: 17 components less `except` still go to many_.
    if (components.size() > kOnStack)
      many_.emplace_back(c.get());
    else
      few_[count_] = Ref<Behaviour>(c.get());
    ++count_;
  }
}

}  // namespace blz
