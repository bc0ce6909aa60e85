#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace blz {

// Something a UI element draws (an image or a text) in its rectangle, in a colour with straight
// alpha. A graphic that is a hit target takes the pointer: it stops the pointer reaching what
// is under it, and passes a press to the nearest widget on its object or above.
class Graphic : public Behaviour {
 public:
  Color color;
  bool hitTarget = true;

  // The widget driving this graphic multiplies it by its state's tint; white otherwise.
  const Color& tint() const { return tint_; }
  void setTint(const Color& tint) { tint_ = tint; }
  // Colour times tint times the canvas groups' alpha, premultiplied, as the draw list wants it.
  Color drawColor(float groupAlpha) const;

 private:
  Color tint_;
};

}  // namespace blz
