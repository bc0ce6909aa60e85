/*
 * Numbers component classes 0, 1, 2 in order of first request, which keeps the arrays that
 * componentCast indexes by id short.
 */
#include "platform/core/TypeCast.h"

#include <typeindex>
#include <unordered_map>

#include "platform/core/Behaviour.h"

namespace blz {

std::uint32_t componentClassId(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::uint32_t> ids;
  // A class already known keeps its first id.
  auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<std::uint32_t>(ids.size()));
  return it->second;
}

namespace detail {
std::uint32_t classIdOf(const Behaviour& component) {
  return component.classId();
}
}  // namespace detail

}  // namespace blz
