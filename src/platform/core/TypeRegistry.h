#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/OpArg.h"

namespace blz {

class Behaviour;
class DecodeContext;

enum class ArgKind { None, Int, Float, Bool, Text, Object };

struct FieldInfo {
  std::string name;
  std::string heading;  // what the field is listed under (empty: no heading)
  std::function<void(void* instance, const nlohmann::json& value, DecodeContext& context)> decode;
};

struct OperationInfo {
  std::string name;
  ArgKind argument = ArgKind::None;
  std::function<void(Behaviour& target, const OpArg& argument)> call;
};

// One registered type: a component (with a factory) or a plain record of fields.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Behaviour>()> create;  // components only
  std::function<bool(const Behaviour&)> isInstance;    // components only
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(std::string_view operationName) const;
  // The fields as whoever writes a scene file reads them, in order and under their headings:
  // "its fields: open, trucks; Paint: colour, livery".
  std::string fieldList() const;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, long long>> members;
  const std::string* nameOf(long long value) const;
  const long long* valueOf(std::string_view member) const;
};

template <class T>
class TypeBuilder;

// Types known by name: components, records and enums, with their fields and named operations.
// One process-wide registry, filled at start-up by each folder's registration function.
// Registering a type again under its name replaces the earlier entry; a name already taken by
// another type throws std::logic_error naming both.
class TypeRegistry {
 public:
  static TypeRegistry& global();

  template <class T>
  TypeBuilder<T> component(std::string name);
  template <class T>
  TypeBuilder<T> record(std::string name);
  template <class E>
  void enumeration(std::string name, std::initializer_list<std::pair<const char*, E>> members) {
    EnumInfo info{std::move(name), {}};
    for (auto& [member, value] : members)
      info.members.emplace_back(member, static_cast<long long>(value));
    enums_[std::type_index(typeid(E))] = std::move(info);
  }

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  // The most derived registered type of a live component.
  const TypeInfo* typeOf(const Behaviour& component) const;
  const EnumInfo* findEnum(std::type_index type) const;

  TypeInfo& add(TypeInfo info);

 private:
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, EnumInfo> enums_;
};

// The member's name as text ("GamePlaying"), or its number when unregistered.
template <class E>
std::string name(E value) {
  const EnumInfo* info = TypeRegistry::global().findEnum(std::type_index(typeid(E)));
  const long long number = static_cast<long long>(value);
  if (info)
    if (const std::string* member = info->nameOf(number)) return *member;
  return std::to_string(number);
}

}  // namespace blz

#include "platform/core/TypeBuilder.h"
