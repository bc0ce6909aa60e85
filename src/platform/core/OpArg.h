#pragma once

#include <string>
#include <variant>

#include "platform/core/Ref.h"

namespace blz {

class SceneObject;

// The one argument a named operation may take: none, a whole number, a number, a flag, a
// text or a scene object. Enum arguments travel as their whole-number value.
using OpArg = std::variant<std::monostate, int, float, bool, std::string, Ref<SceneObject>>;

std::string describe(const OpArg& arg);

}  // namespace blz
