#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace blz {

class Behaviour;

// The per-frame hooks a component class overrides, so the frame loop walks only the components
// that have something to do in each step. A class whose overrides cannot be seen from here
// (declared private) counts as overriding them all.
enum HookBits : std::uint8_t {
  kFrameHook = 1,
  kPhysicsStepHook = 2,
  kLateFrameHook = 4,
  kAllFrameHooks = 7,
};

namespace detail {
template <class T>
constexpr bool inheritsOnFrame = requires {
  requires std::is_same_v<decltype(&T::onFrame), void (Behaviour::*)()>;
};
template <class T>
constexpr bool inheritsOnPhysicsStep = requires {
  requires std::is_same_v<decltype(&T::onPhysicsStep), void (Behaviour::*)()>;
};
template <class T>
constexpr bool inheritsOnLateFrame = requires {
  requires std::is_same_v<decltype(&T::onLateFrame), void (Behaviour::*)()>;
};
}  // namespace detail

template <class T>
constexpr std::uint8_t overriddenHooks() {
  std::uint8_t hooks = 0;
  if (!detail::inheritsOnFrame<T>) hooks |= kFrameHook;
  if (!detail::inheritsOnPhysicsStep<T>) hooks |= kPhysicsStepHook;
  if (!detail::inheritsOnLateFrame<T>) hooks |= kLateFrameHook;
  return hooks;
}

// Remembers the hooks of a concrete class; classes never noted run every hook.
void noteClassHooks(const std::type_info& type, std::uint8_t hooks);
std::uint8_t classHooks(std::uint32_t classId);

template <class T>
void noteClassHooks() {
  noteClassHooks(typeid(T), overriddenHooks<T>());
}

}  // namespace blz
