#pragma once

namespace blz {

// Registers the audio components (SoundSource) for scenes; idempotent.
void registerAudioTypes();

}  // namespace blz
