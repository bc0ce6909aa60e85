#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SceneObject;
class SoundSource;
}  // namespace blz

namespace game {

// A fire gone out is heard and seen: `sound` plays (the steam's hiss) and `Notice` shows for
// `showSeconds`, its `Count` text telling how many of the incident's fires still burn.
class FireOutNotice : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> Notice;
  blz::Ref<blz::SceneObject> Count;
  blz::Ref<blz::SoundSource> sound;
  float showSeconds = 2.5f;

  void onFirstFrame() override;

  void FireOut();
  void HideNotice();

 private:
  int firesStillBurning() const;
};

}  // namespace game
