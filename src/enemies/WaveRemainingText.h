#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Text;
}

namespace game {

// Shows the gameplay controller's count of waves still to clear on the HUD, once the level's
// first wave has come on; until then its object is scaled to nothing (a count of waves that
// have not begun would read 0).
class WaveRemainingText : public blz::Behaviour {
 public:
  blz::Ref<blz::Text> Label;
  std::string Prefix = "WAVES LEFT: ";

  void onFrame() override;

 private:
  int shown_ = -1;
};

}  // namespace game
