/*
 * Picks one mesh renderer on the first frame, kept in the reference that matches meshType, and
 * starts a one-second repeating call that writes a grey emission colour taken from the game clock.
 */
#include "effects/Emission.h"

#include <algorithm>
#include <string>

#include "fades/Tween.h"
#include "platform/core/Errors.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelMaterials.h"

namespace game {
namespace {

// Throws for a number outside the model's parts, so a wrong MaterialNum shows up on the first
// frame.
blz::Ref<blz::MeshRenderer> part(const blz::SceneObject& model, int number) {
  const auto parts = blz::modelParts(model);
  if (number < 0 || number >= static_cast<int>(parts.size()))
    throw blz::MissingObjectError("Emission: " + model.path() + " has no material " +
                                  std::to_string(number));
  return blz::Ref<blz::MeshRenderer>(parts[static_cast<std::size_t>(number)]);
}

}  // namespace

float Emission::glowAt(double clock) {
  // The ramp runs to 3 but is cut at 1: 0.1 s gives 0.3, while 0.5 s gives 1.5 and so full white,
  // which leaves the dark part of each cycle short.
  return std::clamp(pingPong(static_cast<float>(clock * 3), 3), 0.0f, 1.0f);
}

void Emission::onFirstFrame() {
  if (meshType == MeshType::Mesh) {
    mesh = part(object(), MaterialNum);
    callRepeating("OnMeshEmission", 1, 1);
  }
  if (meshType == MeshType::skinMesh) {
    ThisMesh = part(object(), MaterialNum);
    callRepeating("OnSkinEmission", 1, 1);
  }
}

void Emission::OnMeshEmission() {
  if (!mesh) return;
  const float v = glowAt(time().gameClock());
  mesh->material.emission = blz::Color(v, v, v, 1);
}

void Emission::OnSkinEmission() {
  if (!ThisMesh) return;
  const float v = glowAt(time().gameClock());
  ThisMesh->material.emission = blz::Color(v, v, v, 1);
}

}  // namespace game
