/*
 * Once a frame, gives the pointer and the renderer callbacks that cast rays into the physics
 * world, then brings the particle sources into line with the particle systems found in the engine.
 * Each callback is installed once and captures the engine by reference, so it looks up the physics
 * world afresh on every call. The particle pass drops stale sources before it adds new ones.
 */
#include "platform/physics/bridge/PhysicsBridge.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/PointerDispatch.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bridge/ParticleSystemSource.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace blz {

namespace {
// The ground under a shadow is looked for from a little above the object's origin.
constexpr float kProbeLift = 0.25f;
constexpr float kProbeDepth = 100;
}  // namespace

PhysicsBridge& PhysicsBridge::install(Engine& engine) {
  if (auto* bridge = engine.system<PhysicsBridge>()) return *bridge;
  PhysicsWorld::of(engine);
  return engine.addSystem(std::make_unique<PhysicsBridge>());
}

PhysicsBridge::~PhysicsBridge() = default;

void PhysicsBridge::readInput(Engine& engine) {
  connectServices(engine);
  syncParticleSystems(engine);
}

void PhysicsBridge::connectServices(Engine& engine) {
  // The flag is set only after the system was found, so a pointer system added later than the
  // bridge is still connected on a later frame.
  if (!pickerSet_)
    if (auto* pointer = engine.system<PointerDispatch>()) {
      pointer->setPicker([&engine](glm::vec2 screenPoint) -> SceneObject* {
        Camera* camera = Camera::main(engine);
        if (!camera) return nullptr;
        const Ray ray = camera->screenPointToRay(screenPoint);
        const auto hit =
            PhysicsWorld::of(engine).raycast(ray.origin, ray.direction, camera->farPlane);
        return hit ? hit->object.get() : nullptr;
      });
      pickerSet_ = true;
    }
  if (!groundProbeSet_)
    if (auto* render = engine.system<RenderSystem>()) {
      render->setGroundProbe([&engine](const glm::vec3& at) -> std::optional<float> {
        // With at.y = 2 the ray starts at 2.25 and reaches down to -97.75. The lift lets it find
        // ground level with the origin or slightly above it.
        const auto hit = PhysicsWorld::of(engine).raycast(at + glm::vec3(0, kProbeLift, 0),
                                                          glm::vec3(0, -1, 0), kProbeDepth);
        if (!hit) return std::nullopt;
        return hit->point.y;
      });
      groundProbeSet_ = true;
    }
}

void PhysicsBridge::syncParticleSystems(Engine& engine) {
  PhysicsWorld& world = PhysicsWorld::of(engine);
  std::vector<ParticleSystem*>& systems = systems_;
  engine.findComponents(systems);
  // Sources whose system is gone, switched off or no longer colliding leave the world.
  std::erase_if(sources_, [&](const std::unique_ptr<ParticleSystemSource>& s) {
    ParticleSystem* system = s->system();
    const bool keep = system && system->collides &&
                      std::find(systems.begin(), systems.end(), system) != systems.end();
    // The world was handed a reference to this source, so it has to let go before erase_if
    // destroys the object.
    if (!keep) world.removeParticleSource(*s);
    return !keep;
  });
  for (ParticleSystem* system : systems) {
    if (!system->collides) continue;
    const bool known = std::any_of(
        sources_.begin(), sources_.end(),
        [&](const std::unique_ptr<ParticleSystemSource>& s) { return s->system() == system; });
    if (known) continue;
    // The source lives behind a unique_ptr, so its address stays valid for the world when the
    // vector grows.
    sources_.push_back(std::make_unique<ParticleSystemSource>(*system));
    world.addParticleSource(*sources_.back());
  }
}

}  // namespace blz
