#pragma once

#include "fades/UI_SlideIn.h"
#include "platform/core/Engine.h"

namespace support {

// Runs frames until every sliding panel on screen has come to rest (at most `limit` frames), so
// that a picture of a dialog sees it where it stops.
inline void settleSlidingPanels(blz::Engine& engine, int limit = 240) {
  for (int i = 0; i < limit; ++i) {
    bool moving = false;
    for (auto* slide : engine.findComponents<game::UI_SlideIn>())
      moving = moving || (slide->activeAndEnabled() && !slide->settled());
    if (!moving) return;
    engine.runFrame();
  }
}

}  // namespace support
