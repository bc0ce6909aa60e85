#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

// A full-screen flash: `fadeOut` brings the fade image up to opaque in steps of 0.1 every
// 0.2 s, holds it 1 s, then `fadeIn` takes it back to clear the same way and hides it. It does
// nothing on its own; a scene control or a timed switch starts it (the cut between two tasks).
class FadeInFadeOut : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> fadeImg;
  float tranparancy = 0;
  float tranparancy1 = 1;

  // The scene's entry points: start the routines of the same names.
  void StartFadeOut();
  void StartFadeIn();
  // The picture has begun to come back from black (until the fade has cleared).
  bool opening() const { return opening_; }

  blz::Routine fadeOut();
  blz::Routine fadeIn();

 private:
  void setAlpha(float alpha);
  float alpha() const;

  bool opening_ = false;
};

}  // namespace game
