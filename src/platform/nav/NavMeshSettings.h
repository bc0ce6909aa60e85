#pragma once

#include "platform/core/Behaviour.h"
#include "platform/nav/NavBuildSettings.h"

namespace blz {

// Placed once in a scene to build its navigation mesh for another agent size or grid than the
// defaults: { "type": "NavMeshSettings", "build": { "agentRadius": 0.4 } }.
class NavMeshSettings : public Behaviour {
 public:
  NavBuildSettings build;
};

}  // namespace blz
