#include "platform/ui/Button.h"

namespace blz {

void Button::pointerClick() {
  if (!onClick.operation.empty()) onClick.invoke();
  for (Binding& also : alsoOnClick)
    if (!also.operation.empty()) also.invoke();
  for (auto& listener : listeners_) listener();
}

}  // namespace blz
