/*
 * Two stateless helpers for aiming at things: one picks a tagged object by distance, the other
 * blends a rotation towards a target.
 */
#include "enemies/TargetSearch.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game::targetsearch {

blz::SceneObject* nearest(blz::Engine& engine, const blz::SceneObject& from,
                          const std::vector<std::string>& tags, float range) {
  blz::SceneObject* best = nullptr;
  const glm::vec3 here = from.position();
  for (const std::string& tag : tags) {
    float bestDistance = range;
    for (blz::SceneObject* candidate : engine.findAllTagged(tag)) {
      const float d = glm::distance(candidate->position(), here);
      // Strictly less, so an object exactly at `range` is not found, and of two equally near ones
      // the first stays.
      if (d < bestDistance) {
        bestDistance = d;
        best = candidate;
      }
    }
  }
  return best;
}

void turnTowards(blz::SceneObject& self, const blz::SceneObject& target, float share) {
  const glm::vec3 toTarget = target.position() - self.position();
  if (glm::length(toTarget) <= 0) return;
  // Looking almost straight up or down, world up is nearly parallel to the view and gives no
  // usable sideways axis.
  const glm::vec3 up =
      std::abs(glm::normalize(toTarget).y) > 0.999f ? blz::kForward : blz::kWorldUp;
  const glm::quat look = glm::quatLookAt(glm::normalize(toTarget), up);
  glm::quat from = self.rotation();
  if (glm::dot(from, look) < 0) from = -from;  // the short way round
  const float t = std::min(1.0f, share);
  // A share of 0.25 mixes three quarters old with one quarter new; normalizing restores the unit
  // length the mix loses.
  self.setRotation(glm::normalize(from * (1 - t) + look * t));
}

}  // namespace game::targetsearch
