/*
 * Changes the on/off state, updates the checkmark to match, and only then tells the handlers,
 * which therefore see the new state.
 */
#include "platform/ui/Toggle.h"

namespace blz {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  setIsOnQuietly(on);
  for (const Binding& handler : changeBindings)
    if (!handler.operation.empty()) handler.invoke(on);
  for (auto& listener : listeners_) listener(on);
}

void Toggle::setIsOnQuietly(bool on) {
  isOn_ = on;
  showCheckmark();
}

void Toggle::showCheckmark() {
  if (checkmark) checkmark->setEnabled(isOn_);
}

}  // namespace blz
