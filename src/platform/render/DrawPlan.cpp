/*
 * Turns the frame's render list into batches that index one shared instance array. Meshes are
 * filtered and culled into opaque and transparent items, the items are sorted, and neighbours of
 * the same kind are merged into a run of instances. The array holds opaque instances first, then
 * blob shadows, then transparent ones. The settings read on the way (quality, sunCasters,
 * blobShadows, lightReach) must be in place before build is called.
 */
#include "platform/render/DrawPlan.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/CameraView.h"
#include "platform/render/MeshModel.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderList.h"

namespace blz {
namespace {

constexpr float kShadowLift = 0.03f;  // above the ground, against depth fighting

// The length of a matrix column is the scale along that axis. The largest of the three keeps a
// bounding sphere big enough under uneven scale.
float largestScale(const glm::mat4& m) {
  return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])),
                             glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                             glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

// A particle system never merges, not even with another one, since its batch carries its own
// system pointer.
bool sameKind(const DrawPlan::Batch& a, const DrawPlan::Batch& b) {
  return !a.particles && !b.particles && a.shape == b.shape && a.model == b.model &&
         a.detail == b.detail && a.texture == b.texture && a.blend == b.blend && a.lit == b.lit;
}

}  // namespace

float DrawPlan::boundingRadius(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Box:
      // Just above half the diagonal of a unit cube (0.86603); a value rounded down would let a
      // visible corner be culled.
      return 0.8661f;
    case PrimitiveShape::Sphere:
      return 0.5f;
    case PrimitiveShape::Cylinder:
      return 0.7072f;
    case PrimitiveShape::Capsule:
      return 1.0f;
    case PrimitiveShape::Plane:
    case PrimitiveShape::Quad:
      return 0.7072f;
  }
  return 1.0f;
}

int DrawPlan::detailFor(float pixels) {
  // Both limits are exclusive: 40 pixels gives level 1 and 12 gives level 2. Higher levels are for
  // smaller shapes on screen.
  if (pixels > 40) return 0;
  if (pixels > 12) return 1;
  return 2;
}

bool DrawPlan::liesFlatOnTheGround(const glm::mat4& model, const glm::vec3& extent) {
  // Half the world box round the mesh.
  const glm::vec3 half =
      0.5f * (glm::abs(glm::vec3(model[0])) * extent.x + glm::abs(glm::vec3(model[1])) * extent.y +
              glm::abs(glm::vec3(model[2])) * extent.z);
  // Flat means a height of at most a tenth of the shorter ground side, with the top within
  // kGroundBand. A box of extent 1 scaled to 10 x 0.2 x 10 has half sizes 5, 0.1, 5, and 0.1 <=
  // 0.5 passes.
  return half.y <= 0.1f * std::min(half.x, half.z) && model[3].y + half.y <= kGroundBand;
}

void DrawPlan::build(const RenderList& list, const CameraView& view, const GroundProbe& ground) {
  instances.clear();
  opaque.clear();
  transparent.clear();
  culled = 0;
  std::vector<Item> opaqueItems, transparentItems;
  addMeshes(list, view, opaqueItems, transparentItems);
  if (!sunCasters) addParticleSystems(list, view, transparentItems);

  // Equal kinds must end up side by side, because appendBatches compares an item only with the
  // batch before it. Blend is not in the key since these items are all Opaque.
  std::sort(opaqueItems.begin(), opaqueItems.end(), [](const Item& a, const Item& b) {
    // Near to far inside a batch, so hidden surfaces fail the depth test before shading.
    return std::tuple(a.batch.model, a.batch.shape, a.batch.detail, a.batch.texture, a.batch.lit,
                      a.distance) < std::tuple(b.batch.model, b.batch.shape, b.batch.detail,
                                               b.batch.texture, b.batch.lit, b.distance);
  });
  // From here on the instances stay where they are: the sort below moves only batches, and each
  // keeps its own first and count.
  appendBatches(opaqueItems, opaque);
  // Nearest batches first as well: what they hide then costs only its depth test.
  std::stable_sort(opaque.begin(), opaque.end(),
                   [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
  addShadows(list, view, ground);
  std::stable_sort(transparentItems.begin(), transparentItems.end(),
                   [](const Item& a, const Item& b) { return a.distance > b.distance; });
  // Far to near, so each surface blends over what lies behind it. Merging only neighbours
  // preserves that order: kinds A, A, B, A become three batches, not two.
  appendBatches(transparentItems, transparent);
}

void DrawPlan::addMeshes(const RenderList& list, const CameraView& view,
                         std::vector<Item>& opaqueItems, std::vector<Item>& transparentItems) {
  for (const MeshRenderer* renderer : list.meshes) {
    const SceneObject& object = renderer->object();
    // Skipped without counting in culled, which covers only meshes rejected by distance or by the
    // view volume.
    if (!view.seesLayer(object.layer()) || renderer->detail > quality) continue;
    const glm::mat4 model = object.worldMatrix();
    const glm::vec3 center(model[3]);
    const MeshModel* shape = renderer->model.get();
    const Material& m = renderer->material;
    if (sunCasters && (m.blend != BlendMode::Opaque ||
                       liesFlatOnTheGround(
                           model, shape ? shape->extent : PrimitiveMeshes::extent(renderer->mesh))))
      continue;
    const float radius =
        (shape ? shape->radius : boundingRadius(renderer->mesh)) * largestScale(model);
    const float distance = glm::length(center - view.position);
    if (distance - radius > view.drawDistance || !view.seesSphere(center, radius)) {
      ++culled;
      continue;
    }
    // The value passed is the radius in pixels: radius 0.87 at distance 30 with 935 pixels per
    // unit gives about 27, so level 1. The lower bound on distance avoids a division by zero when
    // the camera sits at the centre.
    const int detail = !shape && PrimitiveMeshes::hasDetailLevels(renderer->mesh)
                           ? detailFor(radius * view.pixelsPerUnit / std::max(distance, 1e-3f))
                           : 0;
    Item item;
    item.batch = {renderer->mesh, shape, m.mainTexture.get(), m.blend, detail, 0, 1, nullptr};
    // Part of the batch's kind, so lit and unlit copies of one mesh go into separate batches.
    // appendBatches sets first, count and nearest later.
    item.batch.lit = reachedByLight(center, radius);
    item.instance = {model, m.color.vec(), m.emission.vec(), {m.tiling, m.offset}};
    item.distance = distance;
    (m.blend == BlendMode::Opaque ? opaqueItems : transparentItems).push_back(item);
  }
}

bool DrawPlan::reachedByLight(const glm::vec3& center, float radius) const {
  // Two spheres overlap when their centres are closer than the sum of their radii; w is the
  // light's reach. With no lights the result is false.
  return std::any_of(lightReach.begin(), lightReach.end(), [&](const glm::vec4& light) {
    return glm::length(glm::vec3(light) - center) < radius + light.w;
  });
}

void DrawPlan::addParticleSystems(const RenderList& list, const CameraView& view,
                                  std::vector<Item>& transparentItems) {
  for (const ParticleSystem* system : list.particleSystems) {
    if (system->aliveCount() == 0 || !view.seesLayer(system->object().layer())) continue;
    Item item;
    item.batch = {PrimitiveShape::Quad,
                  nullptr,
                  system->settings.texture.get(),
                  system->settings.blend,
                  0,
                  0,
                  0,
                  system};
    // One distance stands for the whole system, so it sorts among the transparent meshes as a
    // single item.
    item.distance = glm::length(system->object().position() - view.position);
    transparentItems.push_back(item);
  }
}

void DrawPlan::addShadows(const RenderList& list, const CameraView& view,
                          const GroundProbe& ground) {
  // Set before the early return, so a plan without blob shadows gets an empty run instead of the
  // previous build's.
  shadows.first = instances.size();
  shadows.count = 0;
  shadows.lit = false;  // black: no light shows on them
  if (!blobShadows) return;
  for (const BlobShadow* shadow : list.shadows) {
    const SceneObject& object = shadow->object();
    if (!view.seesLayer(object.layer())) continue;
    const glm::vec3 position = object.position();
    const float groundY =
        ground ? ground(position).value_or(shadow->groundHeight) : shadow->groundHeight;
    // An object below the ground counts as resting on it and gets the full opacity.
    const float height = std::max(0.0f, position.y - groundY);
    // The first test also keeps the division by fadeHeight further down from meeting zero.
    if (shadow->fadeHeight <= 0 || height >= shadow->fadeHeight) continue;
    const glm::vec3 center(position.x, groundY + kShadowLift, position.z);
    if (!view.seesSphere(center, std::max(shadow->size.x, shadow->size.y))) continue;
    glm::vec3 along = object.forward();
    along.y = 0;
    // An object facing straight up or down has no yaw left once y is dropped, and normalising a
    // zero vector would give NaN.
    along = glm::length(along) > 1e-4f ? glm::normalize(along) : glm::vec3(0, 0, -1);
    const glm::vec3 across = glm::cross(along, glm::vec3(0, 1, 0));
    glm::mat4 model(1);
    model[0] = glm::vec4(across * shadow->size.x, 0);
    model[2] = glm::vec4(-along * shadow->size.y, 0);
    model[3] = glm::vec4(center, 1);
    // Linear fade: opacity 0.55 at height 3 with fadeHeight 6 gives 0.275.
    const float alpha = shadow->opacity * (1 - height / shadow->fadeHeight);
    instances.push_back({model, {0, 0, 0, alpha}, {0, 0, 0, 0}, {1, 1, 0, 0}});
  }
  shadows.count = static_cast<int>(instances.size() - shadows.first);
}

void DrawPlan::appendBatches(std::vector<Item>& items, std::vector<Batch>& batches) {
  for (Item& item : items) {
    if (item.batch.particles) {
      // Particle batches add nothing to instances; they refer to their system instead.
      batches.push_back(item.batch);
      continue;
    }
    if (!batches.empty() && sameKind(batches.back(), item.batch)) {
      ++batches.back().count;
    } else {
      item.batch.first = instances.size();
      item.batch.count = 1;
      // The first item's distance, which is the smallest only because opaque items arrive near to
      // far within a kind.
      item.batch.nearest = item.distance;
      batches.push_back(item.batch);
    }
    // Each item that is not a particle system adds exactly one instance, in order, which keeps
    // every batch's run contiguous from first.
    instances.push_back(item.instance);
  }
}

}  // namespace blz
