#pragma once

#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/OpArg.h"
#include "platform/core/Ref.h"

namespace blz {

class Behaviour;

// A named operation of a component, bound in a content file: what a button's click or a
// toggle's change calls. Written as {"target": "Path:Type", "op": "Name", "arg": value}, where
// an object argument is {"object": "Path"}; the operation must exist on the target's type, or the
// load fails.
struct Binding {
  Ref<Behaviour> target;
  std::string operation;
  OpArg argument;  // monostate: the caller's value (a toggle's state, a slider's value) is passed

  // Calls the operation with the bound argument, or `value` when none is bound. An error is
  // logged with the target; false when the target no longer exists.
  bool invoke(const OpArg& value = {}) const;
};

template <>
struct FieldCodec<Binding> {
  static void decode(Binding& out, const nlohmann::json& value, DecodeContext& context);
};

}  // namespace blz
