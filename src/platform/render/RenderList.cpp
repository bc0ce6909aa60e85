#include "platform/render/RenderList.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Engine.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace blz {

namespace {

// Paints every pixel of the screen and resets its depth: nothing drawn before it stays visible.
bool paintsTheWholeScreen(const Camera* camera) {
  const glm::vec4& v = camera->viewport;
  const bool clears = camera->clearMode == ClearMode::Color || camera->clearMode == ClearMode::Sky;
  return clears && v.x <= 0 && v.y <= 0 && v.x + v.z >= 1 && v.y + v.w >= 1;
}

}  // namespace

RenderList RenderList::collect(const Engine& engine) {
  RenderList list;
  for (const auto& root : engine.roots())
    if (root->activeInScene()) list.visit(*root);
  std::stable_sort(list.cameras.begin(), list.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->drawOrder < b->drawOrder; });
  // A view left on beneath another (the parked truck's cannon view under the driving view)
  // would cost a whole scene's drawing for nothing.
  const auto last = std::find_if(list.cameras.rbegin(), list.cameras.rend(), paintsTheWholeScreen);
  if (last != list.cameras.rend()) list.cameras.erase(list.cameras.begin(), std::prev(last.base()));
  return list;
}

void RenderList::visit(const SceneObject& object, bool shownOnly) {
  for (const auto& component : object.allComponents()) {
    Behaviour* c = component.get();
    if (!c->alive() || (shownOnly && !c->enabled())) continue;
    if (auto* mesh = dynamic_cast<MeshRenderer*>(c))
      meshes.push_back(mesh);
    else if (auto* particles = dynamic_cast<ParticleSystem*>(c))
      particleSystems.push_back(particles);
    else if (auto* light = dynamic_cast<Light*>(c))
      lights.push_back(light);
    else if (auto* shadow = dynamic_cast<BlobShadow*>(c))
      shadows.push_back(shadow);
    else if (auto* camera = dynamic_cast<Camera*>(c))
      cameras.push_back(camera);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const SceneObject& child = object.child(i);
    if (!shownOnly || child.activeInScene()) visit(child, shownOnly);
  }
}

}  // namespace blz
