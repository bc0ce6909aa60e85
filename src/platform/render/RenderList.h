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
  // Lowest depth first, hierarchy order among equals; those that a later camera painting the
  // whole screen would hide are left out.
  std::vector<Camera*> cameras;

  static RenderList collect(const Engine& engine);
  // Every render component under `roots`, shown or not: what the scene may draw at some time.
  template <class Roots>
  static RenderList everything(const Roots& roots) {
    RenderList list;
    for (const auto& root : roots) list.visit(*root, false);
    return list;
  }

 private:
  // `shownOnly`: only the enabled components of active objects.
  void visit(const SceneObject& object, bool shownOnly = true);
};

}  // namespace blz
