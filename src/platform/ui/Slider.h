#pragma once

#include <functional>
#include <vector>

#include "platform/core/Binding.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Widget.h"

namespace blz {

// Which way the value grows across the slider's rectangle.
enum class SliderDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

// A value between minValue and maxValue, set by pressing and dragging along the slider or from
// code; always clamped, and rounded when roundsToWhole is on. The change handlers (bindings
// receiving the value, then listeners added in code) run when the value really changes. The
// fill stretches and the handle moves to show the value, through their anchors.
class Slider : public Widget {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool roundsToWhole = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectLayout> fillLayout;
  Ref<RectLayout> handleLayout;
  std::vector<Binding> changeBindings;

  float value() const { return value_; }
  void setValue(float value);
  void setValueQuietly(float value);
  // 0 at minValue, 1 at maxValue.
  float fraction() const;
  void setFraction(float t) { setValue(minValue + (maxValue - minValue) * t); }
  void addChangeListener(std::function<void(float)> listener) {
    listeners_.push_back(std::move(listener));
  }

  void onCreate() override { setValueQuietly(value_); }
  void pointerDown(glm::vec2 at) override { pointerDrag(at); }
  void pointerDrag(glm::vec2 at) override;

 private:
  friend void registerUiTypes();
  float constrained(float value) const;
  void showValue();

  float value_ = 0;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace blz
