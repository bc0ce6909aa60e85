#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/BlendMode.h"
#include "platform/render/MeshInstance.h"
#include "platform/render/PrimitiveShape.h"
#include "platform/render/RenderQuality.h"

namespace blz {

struct CameraView;
struct RenderList;
struct Texture;
struct MeshModel;
class ParticleSystem;

// What one camera draws this frame, in draw order, as instanced batches: opaque meshes grouped
// by shape and texture (batches and their members near to far), then the blob shadows, then
// transparent meshes and particle systems from back to front, neighbours of the same kind merged.
// Plain CPU work (no GL), so the batching can be checked without a window.
class DrawPlan {
 public:
  struct Batch {
    PrimitiveShape shape = PrimitiveShape::Box;
    const MeshModel* model = nullptr;  // set: drawn instead of the shape
    const Texture* texture = nullptr;  // null: plain white
    BlendMode blend = BlendMode::Opaque;
    int detail = 0;         // level of detail of round shapes (see PrimitiveMeshes)
    std::size_t first = 0;  // into instances
    int count = 0;
    const ParticleSystem* particles = nullptr;  // set: this batch is that system's billboards
    float nearest = 0;  // distance from the camera to the batch's nearest member
    // Whether any of `lightReach` reaches a member: a batch beyond them all is drawn without
    // their light, which adds nothing there.
    bool lit = true;
  };
  // The height of the ground under a point, when something (physics) can tell.
  using GroundProbe = std::function<std::optional<float>(const glm::vec3&)>;

  void build(const RenderList& list, const CameraView& view, const GroundProbe& ground = {});

  // Meshes whose detail asks for more than this are left out.
  RenderQuality quality = RenderQuality::High;
  // Off where the sun's shadow map darkens the ground instead.
  bool blobShadows = true;
  // The spheres the camera's point lights and spots light (centre, range).
  std::vector<glm::vec4> lightReach;
  // The plan of the sun's shadow map: the opaque meshes alone, less the flat slabs lying on the
  // ground (roads, pavements, lawns, markings), which fill the whole map and whose shadows are
  // no wider than they are thick and fall on the ground they cover.
  bool sunCasters = false;

  std::vector<MeshInstance> instances;
  std::vector<Batch> opaque;
  Batch shadows{PrimitiveShape::Plane, nullptr, nullptr, BlendMode::Alpha, 0, 0, 0, nullptr};
  std::vector<Batch> transparent;
  int culled = 0;

  // The radius around the origin holding the shape at scale 1.
  static float boundingRadius(PrimitiveShape shape);
  // The level of detail for a round shape whose bounding sphere covers `pixels` of radius.
  static int detailFor(float pixels);
  // The highest a slab's top may lie above the ground plane (y = 0, where BlobShadow and the
  // game's scenes put the ground) for it to count as lying on the ground.
  static constexpr float kGroundBand = 0.3f;
  // Whether a mesh that fills `extent` at scale 1 (PrimitiveMeshes::extent, MeshModel::extent),
  // drawn at `model`, is a flat slab on the ground: lying level, at most a tenth as thick as it
  // is wide and deep, its top within kGroundBand of the ground plane.
  static bool liesFlatOnTheGround(const glm::mat4& model, const glm::vec3& extent);

 private:
  struct Item {
    Batch batch;
    MeshInstance instance;
    float distance = 0;
  };
  void addMeshes(const RenderList& list, const CameraView& view, std::vector<Item>& opaqueItems,
                 std::vector<Item>& transparentItems);
  void addParticleSystems(const RenderList& list, const CameraView& view,
                          std::vector<Item>& transparentItems);
  void addShadows(const RenderList& list, const CameraView& view, const GroundProbe& ground);
  void appendBatches(std::vector<Item>& items, std::vector<Batch>& batches);
  bool reachedByLight(const glm::vec3& center, float radius) const;
};

}  // namespace blz
