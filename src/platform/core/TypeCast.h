#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace blz {

class Behaviour;

// A small number for each concrete component class, given when a component is attached.
std::uint32_t componentClassId(const std::type_info& type);

namespace detail {
std::uint32_t classIdOf(const Behaviour& component);
}  // namespace detail

// `component` as a T, or null: the same answer as dynamic_cast, remembered per concrete class,
// so that the per-frame component look-ups of systems and game code cost an array read.
// Main thread only.
template <class T>
T* componentCast(Behaviour* component) {
  if (!component) return nullptr;
  if constexpr (std::is_base_of_v<Behaviour, T> && !std::is_same_v<Behaviour, T>) {
    static std::vector<signed char> isA;  // by concrete class id: -1 unknown, 0 no, 1 yes
    const std::uint32_t id = detail::classIdOf(*component);
    if (id >= isA.size()) isA.resize(id + 1, -1);
    if (isA[id] < 0) isA[id] = dynamic_cast<T*>(component) != nullptr ? 1 : 0;
    return isA[id] ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace blz
