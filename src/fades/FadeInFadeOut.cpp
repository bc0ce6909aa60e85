/*
 * Fades an image with routines that make one step and then start a fresh run of themselves.
 * fadeOut hands over to fadeIn once the image is opaque. The last fadeIn run hides the image and
 * resets the shared counters.
 */
#include "fades/FadeInFadeOut.h"

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

blz::Image& imageOf(blz::SceneObject& object) {
  if (auto* image = object.component<blz::Image>()) return *image;
  throw blz::MissingObjectError("the fade image " + object.path() + " has no Image");
}

}  // namespace

void FadeInFadeOut::StartFadeOut() {
  startRoutine(fadeOut());
}

void FadeInFadeOut::StartFadeIn() {
  startRoutine(fadeIn());
}

void FadeInFadeOut::setAlpha(float alpha) {
  imageOf(*fadeImg).color.a = alpha;
}

float FadeInFadeOut::alpha() const {
  return imageOf(*fadeImg).color.a;
}

blz::Routine FadeInFadeOut::fadeOut() {
  opening_ = false;
  fadeImg->setActive(true);
  co_await blz::waitSeconds(0.2);
  tranparancy += 0.1f;
  setAlpha(tranparancy);
  // Steps of 0.1 every 0.2 s reach opaque in about 2 s.
  if (alpha() < 1) {
    startRoutine(fadeOut());
    co_return;
  }
  co_await blz::waitSeconds(1);
  startRoutine(fadeIn());
}

blz::Routine FadeInFadeOut::fadeIn() {
  co_await blz::waitSeconds(0.2);
  tranparancy1 -= 0.1f;
  setAlpha(tranparancy1);
  opening_ = true;
  if (alpha() > 0) {
    startRoutine(fadeIn());
    co_return;
  }
  // The counters outlive each run, so the next flash needs them back at their starting values.
  tranparancy = 0;
  tranparancy1 = 1;
  opening_ = false;
  fadeImg->setActive(false);
}

}  // namespace game
