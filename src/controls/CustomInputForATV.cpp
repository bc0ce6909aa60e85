/*
 * Copies the start marker's position to the given object; StartPosition must be set.
 */
#include "controls/CustomInputForATV.h"

#include "platform/core/SceneObject.h"

namespace game {

void CustomInputForATV::OnReposition(blz::SceneObject& target) {
  target.setPosition(StartPosition->position());
}

}  // namespace game
