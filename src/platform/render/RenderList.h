#pragma once

#include <vector>

namespace blz {

class Engine;
class SceneObject;
class BlobShadow;
class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

// Everything drawable in the scene this frame: the enabled render components of active
// objects, in hierarchy order, gathered in one walk.
struct RenderList {
  std::vector<MeshRenderer*> meshes;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<Light*> lights;
  std::vector<BlobShadow*> shadows;
  std::vector<Camera*> cameras;  // lowest depth first, hierarchy order among equals

  static RenderList collect(const Engine& engine);

 private:
  void visit(const SceneObject& object);
};

}  // namespace blz
