#pragma once

#include <functional>
#include <vector>

#include "platform/core/Binding.h"
#include "platform/ui/Widget.h"

namespace blz {

// A widget that is clicked: pressed and released over it. A click calls `clickBinding` (a named
// operation of a component, with its bound argument if any), then each of `moreClickBindings`
// in order (a report, a sound: what a scene adds beside the button's job), then the listeners
// added in code.
//
// A button with `backKey` set is its dialog's way out: the back key (Escape) clicks the topmost
// such button that a tap could reach, before anything else in the frame sees the key.
class Button : public Widget {
 public:
  Binding clickBinding;
  std::vector<Binding> moreClickBindings;
  bool backKey = false;

  void addClickListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
  }
  void pointerClick() override;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace blz
