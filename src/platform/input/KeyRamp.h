#pragma once

namespace blz {

// A key knows no half measures; a KeyRamp gives it some. While a direction is held its share
// of the full control climbs from `startShare` at the press to 1 once held for `fullSeconds`,
// straight up (`ease` 1) or gently at first and steeper later (`ease` below 1: a tap is then a
// small nudge). Let go, or the other way pressed, it starts again from the press.
class KeyRamp {
 public:
  KeyRamp() = default;
  KeyRamp(float start, float full, float bend) : startShare(start), fullSeconds(full), ease(bend) {}

  float startShare = 0;
  float fullSeconds = 0.4f;
  float ease = 1;

  // The control (-1..1) for `direction` (-1, 0 or 1) held over one more step of `seconds`.
  float step(float direction, float seconds);

 private:
  float direction_ = 0;
  float heldFor_ = 0;
};

}  // namespace blz
