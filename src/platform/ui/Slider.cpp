/*
 * Keeps a slider's value within its limits and mirrors it in the fill and handle anchors. A drag
 * becomes a fraction along the slider, then a value, and passes through setValue(), which notifies
 * only after the value is stored and shown.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace blz {

float Slider::constrained(float value) const {
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  float out = std::clamp(value, low, high);
  // Rounding can leave the range, so it is clamped again to whole numbers inside: with limits 0.4
  // and 2.6, 2.6 rounds to 3 and comes back to 2.
  if (roundsToWhole) out = std::clamp(std::round(out), std::ceil(low), std::floor(high));
  return out;
}

void Slider::setValue(float value) {
  const float before = value_;
  setValueQuietly(value);
  // Compared after clamping and rounding, so a drag within one whole step notifies nobody.
  if (value_ == before) return;
  for (const Binding& handler : changeBindings)
    if (!handler.operation.empty()) handler.invoke(value_);
  for (auto& listener : listeners_) listener(value_);
}

void Slider::setValueQuietly(float value) {
  value_ = constrained(value);
  showValue();
}

float Slider::fraction() const {
  // Equal limits would divide by zero.
  return maxValue == minValue ? 0
                              : std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::pointerDrag(glm::vec2 at) {
  float t = 0;
  switch (direction) {
    case SliderDirection::LeftToRight:
      t = at.x;
      break;
    case SliderDirection::RightToLeft:
      t = 1 - at.x;
      break;
    case SliderDirection::TopToBottom:
      t = at.y;
      break;
    case SliderDirection::BottomToTop:
      t = 1 - at.y;
      break;
  }
  setFraction(std::clamp(t, 0.f, 1.f));
}

// The fill covers the part of the slider from its start to the value; the handle sits there.
void Slider::showValue() {
  const float t = fraction();
  const bool horizontal =
      direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  const bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::BottomToTop;
  const int axis = horizontal ? 0 : 1;
  // At a fraction of 0.25, RightToLeft puts the handle at 0.75 and the fill from 0.75 to 1.
  const float position = reversed ? 1 - t : t;
  if (RectLayout* fill = fillLayout.get()) {
    fill->anchorLow[axis] = reversed ? position : 0;
    fill->anchorHigh[axis] = reversed ? 1 : position;
  }
  if (RectLayout* handle = handleLayout.get())
    handle->anchorLow[axis] = handle->anchorHigh[axis] = position;
}

}  // namespace blz
