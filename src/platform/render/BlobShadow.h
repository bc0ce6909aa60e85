#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

namespace blz {

// A soft dark patch on the ground under its object (a vehicle), turning with the object's yaw
// and fading as the object rises. The ground is at `groundHeight` unless the render system has
// a ground probe (see RenderSystem::setGroundProbe).
class BlobShadow : public Behaviour {
 public:
  glm::vec2 size{2.5f, 5};  // across (x) and along (z), world units
  float opacity = 0.55f;
  float groundHeight = 0;
  // Height above the ground at which the shadow has faded out.
  float fadeHeight = 6;
};

}  // namespace blz
