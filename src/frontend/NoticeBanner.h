#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
class Text;
}  // namespace blz

namespace game {

// Shows the device's short notices ("Opened in your browser", "Internet off (F9)") in a strip
// while they last. It sits in the sound manager's canvas, which lives for the whole run, so a
// notice shows on every screen.
class NoticeBanner : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> panel;
  blz::Ref<blz::Text> label;

  void onFrame() override;
};

}  // namespace game
