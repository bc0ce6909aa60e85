#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class ParticleSystem;
class SceneObject;
}  // namespace blz

namespace game {

// Where the water cannon's jet lands, a splash: `splash` (particle systems, on it and its
// children) stands where the jet's arc first meets a collider, the road or a building's face,
// turned so that its up is the surface's normal. It starts once the first water could have got
// there and stops while the jet lands nowhere. It sits on the jet's object, so it runs while the
// jet does.
class WaterSplash : public blz::Behaviour {
 public:
  blz::Ref<blz::ParticleSystem> jet;
  blz::Ref<blz::SceneObject> splash;
  int arcSegments = 16;  // straight pieces the jet's flight is cast along

  struct Landing {
    glm::vec3 point{0};
    glm::vec3 normal{0, 1, 0};
    float flightSeconds = 0;  // from the nozzle
  };
  // Where water leaving the nozzle now comes down, if within the jet's reach.
  std::optional<Landing> landing();

  void onEnable() override;
  void onLateFrame() override;

 private:
  void setSplashing(bool on);
  std::vector<blz::ParticleSystem*> splashEffects() const;

  double jetStartedAt_ = 0;
  bool splashing_ = false;
};

}  // namespace game
