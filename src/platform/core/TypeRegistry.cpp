/*
 * Stores the registered types and answers look-ups by name, by C++ type or by live component.
 * byName_ owns each TypeInfo and byType_ points to the same objects, so add has to keep the two in
 * step. Look-ups return null when nothing matches, and the pointers they return belong to the
 * registry.
 */
#include "platform/core/TypeRegistry.h"

#include <stdexcept>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

std::string TypeInfo::fieldList() const {
  if (fields.empty()) return "it has no fields";
  std::string out = "its fields: ";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Leaving a heading also counts as a change: a under Paint, then b under none, reads "its
    // fields: Paint: a; b".
    const bool newHeading = i > 0 && fields[i].heading != fields[i - 1].heading;
    if (i > 0) out += newHeading ? "; " : ", ";
    if ((i == 0 || newHeading) && !fields[i].heading.empty()) out += fields[i].heading + ": ";
    out += fields[i].name;
  }
  return out;
}

const OperationInfo* TypeInfo::operation(std::string_view operationName) const {
  for (const OperationInfo& o : operations)
    if (o.name == operationName) return &o;
  return nullptr;
}

const std::string* EnumInfo::nameOf(long long value) const {
  for (auto& [member, v] : members)
    if (v == value) return &member;
  return nullptr;
}

const long long* EnumInfo::valueOf(std::string_view member) const {
  for (auto& [m, v] : members)
    if (m == member) return &v;
  return nullptr;
}

TypeRegistry& TypeRegistry::global() {
  static TypeRegistry registry;
  return registry;
}

// Registering a type again (each test and each run registers its folders) replaces its entry;
// a name already taken by another type would make scenes build the wrong component.
TypeInfo& TypeRegistry::add(TypeInfo info) {
  // Checked before anything is changed, so a refused registration leaves the registry as it was.
  if (auto old = byName_.find(info.name); old != byName_.end() && old->second->type != info.type)
    throw std::logic_error("the type name \"" + info.name + "\" is registered for " +
                           readableTypeName(old->second->type.name()) + " and cannot also name " +
                           readableTypeName(info.type.name()));
  // Owned on the heap, so ref stays good after the pointer is moved into the map.
  auto owned = std::make_unique<TypeInfo>(std::move(info));
  TypeInfo& ref = *owned;
  if (auto old = byName_.find(ref.name); old != byName_.end()) byType_.erase(old->second->type);
  byType_[ref.type] = &ref;
  byName_[ref.name] = std::move(owned);
  return ref;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::typeOf(const Behaviour& component) const {
  // typeid gives the exact class of the object, so a component whose own class is unregistered
  // yields null even when its base is registered.
  return find(std::type_index(typeid(component)));
}

const EnumInfo* TypeRegistry::findEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

namespace detail {

long long enumFromArg(std::type_index type, const OpArg& argument) {
  // A number passes as it is, without being compared with the members. Text must match a member
  // name exactly, and an enum that was not registered ends in the same error as an unknown name.
  if (auto* i = std::get_if<int>(&argument)) return *i;
  if (auto* s = std::get_if<std::string>(&argument)) {
    if (const EnumInfo* info = TypeRegistry::global().findEnum(type))
      if (const long long* v = info->valueOf(*s)) return *v;
    throw FieldError("unknown enum member \"" + *s + "\"");
  }
  throw FieldError("expects an enum member, got " + describe(argument));
}

}  // namespace detail
}  // namespace blz
