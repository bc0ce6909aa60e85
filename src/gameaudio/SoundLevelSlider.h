#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Slider;
}

namespace game {

// A settings screen's slider for the sound-effects or the music level: it shows the stored
// level each time its screen opens (another screen's slider may have moved it) and hands every
// move to the sound manager, which sets the mixer and stores it.
class SoundLevelSlider : public blz::Behaviour {
 public:
  blz::Ref<blz::Slider> slider;
  bool music = false;  // the music level, else the sound effects'

  void onCreate() override;
  void onEnable() override;

 private:
  void apply(float level);
};

}  // namespace game
