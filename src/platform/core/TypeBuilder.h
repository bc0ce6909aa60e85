/*
 * Turns C++ members into named, type-erased entries of a TypeInfo. TypeRegistry::component or
 * record adds the entry and hands back a TypeBuilder on it; each chained field or op call appends
 * a closure that casts the erased instance back to T. Fields decode JSON straight into the member,
 * while operations convert an OpArg through ParamAdapter and OpArgTraits, which throw FieldError
 * on a mismatch. Order matters: a heading covers the fields after it, and a base class must be
 * registered before base() names it.
 */
#pragma once

#include <type_traits>

#include "platform/core/Errors.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/HookSet.h"

namespace blz {

class SceneObject;

namespace detail {

template <class A>
struct OpArgTraits;

template <>
struct OpArgTraits<void> {
  static constexpr ArgKind kind = ArgKind::None;
};
template <>
struct OpArgTraits<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  // A bool counts as 1 or 0, but a float is refused even when whole: 2.0f throws instead of
  // becoming 2.
  static int from(const OpArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    throw FieldError("expects a whole number, got " + describe(a));
  }
};
template <>
struct OpArgTraits<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static float from(const OpArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    throw FieldError("expects a number, got " + describe(a));
  }
};
template <>
struct OpArgTraits<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
  static bool from(const OpArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    throw FieldError("expects true or false, got " + describe(a));
  }
};
template <>
struct OpArgTraits<std::string> {
  static constexpr ArgKind kind = ArgKind::Text;
  static std::string from(const OpArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    throw FieldError("expects a text, got " + describe(a));
  }
};
template <>
struct OpArgTraits<Ref<SceneObject>> {
  static constexpr ArgKind kind = ArgKind::Object;
  static Ref<SceneObject> from(const OpArg& a) {
    if (auto* r = std::get_if<Ref<SceneObject>>(&a)) return *r;
    throw FieldError("expects a scene object, got " + describe(a));
  }
};

long long enumFromArg(std::type_index type, const OpArg& argument);

// Reported as Int, though enumFromArg also takes a member's name as text and looks it up by the
// enum's type.
template <class A>
requires std::is_enum_v<A>
struct OpArgTraits<A> {
  static constexpr ArgKind kind = ArgKind::Int;
  static A from(const OpArg& a) {
    return static_cast<A>(enumFromArg(std::type_index(typeid(A)), a));
  }
};

// How a parameter of a registered operation is passed from an OpArg.
template <class P>
struct ParamAdapter {
  using Decayed = std::remove_cvref_t<P>;
  using Traits = OpArgTraits<Decayed>;
  static Decayed from(const OpArg& a) { return Traits::from(a); }
};
template <>
struct ParamAdapter<SceneObject&> {
  using Traits = OpArgTraits<Ref<SceneObject>>;
  static SceneObject& from(const OpArg& a) { return *Traits::from(a); }
};
template <>
struct ParamAdapter<std::string_view> {
  using Traits = OpArgTraits<std::string>;
  // Returns an owning string, not a view: the temporary lives until the registered method returns,
  // so its string_view parameter stays valid for the call but must not be kept afterwards.
  static std::string from(const OpArg& a) { return Traits::from(a); }
};

}  // namespace detail

// Registration of one type, one line per member:
//   registry.component<TrashBin>("TrashBin").field("tiltAngle", &TrashBin::tiltAngle).op("Tilt",
//   &TrashBin::Tilt);
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // The instance passed to decode must point to a T itself, since a void* carries no type to check
  // the cast against.
  template <class M>
  TypeBuilder& field(std::string name, M T::*member) {
    info_.fields.push_back(
        {std::move(name), heading_,
         [member](void* instance, const nlohmann::json& value, DecodeContext& context) {
           FieldCodec<M>::decode(static_cast<T*>(instance)->*member, value, context);
         }});
    return *this;
  }

  // The method may belong to a base C of T. The downcast is unchecked, so target must really be a
  // T; whatever the method returns is dropped.
  template <class R, class C>
  requires std::is_base_of_v<C, T> TypeBuilder& op(std::string name, R (C::*method)()) {
    info_.operations.push_back(
        {std::move(name), ArgKind::None,
         [method](Behaviour& target, const OpArg&) { (static_cast<T&>(target).*method)(); }});
    return *this;
  }

  template <class R, class C, class P>
  requires std::is_base_of_v<C, T> TypeBuilder& op(std::string name, R (C::*method)(P)) {
    using Adapter = detail::ParamAdapter<P>;
    info_.operations.push_back(
        {std::move(name), Adapter::Traits::kind, [method](Behaviour& target, const OpArg& a) {
           (static_cast<T&>(target).*method)(Adapter::from(a));
         }});
    return *this;
  }

  // Lists the fields registered after it under a heading: a separator with a `title` text, as
  // the messages that name a type's fields show them. An empty title ends the heading.
  template <class Heading>
  requires requires(const Heading& h) { std::string(h.title); }
  TypeBuilder& heading(const Heading& separator) {
    heading_ = separator.title;
    return *this;
  }

  // Takes over the fields and operations registered for a base class.
  template <class B>
  requires std::is_base_of_v<B, T> TypeBuilder& base() {
    // The base's entries are copied as they stand now; fields added to the base later do not reach
    // T.
    const TypeInfo* baseInfo = TypeRegistry::global().find(std::type_index(typeid(B)));
    if (!baseInfo) throw std::logic_error("base type registered after " + info_.name);
    for (const FieldInfo& f : baseInfo->fields) {
      auto decode = f.decode;
      // The void* holds a T, so it goes back to T* first and only then to B*: a base may sit at an
      // offset inside T, and a direct cast to B* would miss it.
      info_.fields.push_back(
          {f.name, f.heading,
           [decode](void* instance, const nlohmann::json& value, DecodeContext& context) {
             decode(static_cast<B*>(static_cast<T*>(instance)), value, context);
           }});
    }
    for (const OperationInfo& o : baseInfo->operations) info_.operations.push_back(o);
    return *this;
  }

 private:
  TypeInfo& info_;
  std::string heading_;
};

template <class T>
TypeBuilder<T> TypeRegistry::component(std::string name) {
  TypeInfo info;
  info.name = std::move(name);
  info.type = std::type_index(typeid(T));
  // Abstract types and those without a default constructor get an empty create, yet still hold
  // fields that a derived type can take over with base().
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    noteClassHooks<T>();
    info.create = [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); };
  }
  info.isInstance = [](const Behaviour& b) { return dynamic_cast<const T*>(&b) != nullptr; };
  // The builder refers to the registry's own entry; registering the same name again destroys that
  // entry, so a builder must not be used after that.
  return TypeBuilder<T>(add(std::move(info)));
}

template <class T>
TypeBuilder<T> TypeRegistry::record(std::string name) {
  TypeInfo info;
  info.name = std::move(name);
  info.type = std::type_index(typeid(T));
  return TypeBuilder<T>(add(std::move(info)));
}

}  // namespace blz
