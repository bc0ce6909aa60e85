/*
 * Plays the CallingSound held by StartMissionScript, whose instance must exist by the first frame.
 */
#include "missions/CallingSoundActivation.h"

#include "missions/StartMissionScript.h"
#include "platform/audio/SoundSource.h"

namespace game {

void CallingSoundActivation::onFirstFrame() {
  StartMissionScript::instance->CallingSound->play();
}

}  // namespace game
