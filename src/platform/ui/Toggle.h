#pragma once

#include <functional>
#include <vector>

#include "platform/core/Binding.h"
#include "platform/ui/Widget.h"

namespace blz {

// An on/off widget: a click flips it. Its change handlers (bindings receiving the new state,
// then listeners added in code) run whenever the state really changes, from a click or from
// code, and never when it is set to the state it already has. The checkmark graphic is shown
// only while on.
class Toggle : public Widget {
 public:
  std::vector<Binding> changeBindings;
  Ref<Graphic> checkmark;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  // For restoring saved state: changes it without running the handlers.
  void setIsOnQuietly(bool on);
  void addChangeListener(std::function<void(bool)> listener) {
    listeners_.push_back(std::move(listener));
  }

  void onCreate() override { showCheckmark(); }
  void pointerClick() override { setIsOn(!isOn_); }

 private:
  friend void registerUiTypes();
  void showCheckmark();

  bool isOn_ = false;
  std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace blz
