#pragma once

namespace blz {

// Registers the Animator component and its records (AnimKey, AnimTrack, AnimClip,
// AnimParameter, AnimCondition, AnimTransition, AnimState, IkChain) for scenes; idempotent.
void registerAnimTypes();

}  // namespace blz
