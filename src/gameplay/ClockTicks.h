#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class SoundSource;
class Text;
}  // namespace blz

namespace game {

// On the clock's HURRY UP alarm, shown over the level's last ten seconds: a tick for each
// second that runs out, and the alarm counts them down on screen ("HURRY UP! 9 SECONDS LEFT"),
// so the ticking is seen as well as heard.
class ClockTicks : public blz::Behaviour {
 public:
  blz::Ref<blz::SoundSource> tick;
  blz::Ref<blz::Text> label;

  // The alarm's words with `seconds` whole seconds to go.
  static std::string alarmText(int seconds);

  void onEnable() override;
  void onFrame() override;

 private:
  static int secondsLeft();

  int shown_ = -1;
};

}  // namespace game
