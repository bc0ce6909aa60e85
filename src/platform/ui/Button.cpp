/*
 * Runs a click's bindings, skipping those without an operation, then the listeners added in code.
 */
#include "platform/ui/Button.h"

namespace blz {

void Button::pointerClick() {
  if (!clickBinding.operation.empty()) clickBinding.invoke();
  for (Binding& also : moreClickBindings)
    if (!also.operation.empty()) also.invoke();
  for (auto& listener : listeners_) listener();
}

}  // namespace blz
