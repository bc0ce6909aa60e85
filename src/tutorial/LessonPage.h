#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
}

namespace game {

class Demo;
class DemoDrive;

// What a demo page asks the player to do; a page that only tells something asks nothing.
enum class LessonAction { Read, Drive, Steer, Brake, StopInZone };

// On a page of the demo: once the player has done what the page teaches (driven, steered,
// braked, stopped in the zone) for `holdSeconds` in all, the pages move on by themselves, as
// the page's NEXT button would. The time adds up over separate goes, so a few short taps of the
// steering keys count as much as one long turn. Once the truck stands in the zone, every action
// lesson counts as done.
class LessonPage : public blz::Behaviour {
 public:
  LessonAction action = LessonAction::Read;
  blz::Ref<Demo> Pages;
  blz::Ref<blz::SceneObject> Truck;
  blz::Ref<DemoDrive> Zone;
  float holdSeconds = 0.4f;

  void onEnable() override;
  void onFrame() override;

 private:
  bool doing() const;

  float doneFor_ = 0;  // seconds of the action so far, over all goes
  bool moved_ = false;
};

}  // namespace game
