#include "missions/CallingSoundActivation.h"

#include "missions/ScaleVisibility.h"
#include "missions/StartMissionScript.h"
#include "platform/audio/SoundSource.h"

namespace game {

// A call answered in the frame its card came up is hidden already: ringing now would go on
// for the rest of the level, as the answer has stopped the ring before it began.
void CallingSoundActivation::onFirstFrame() {
  if (scalevisibility::hidden(object())) return;
  StartMissionScript::instance->CallingSound->play();
}

}  // namespace game
