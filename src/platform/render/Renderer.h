#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "platform/core/Screen.h"
#include "platform/render/DrawPlan.h"
#include "platform/render/GlMesh.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/ParticleInstance.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/Window.h"

namespace blz {

class Camera;
class MarkerCanvas;
struct CameraView;
struct MeshModel;
struct RenderList;
struct SceneLighting;

// The OpenGL side of drawing the scene: shaders, primitive meshes, textures and the per-frame
// instance buffers. Exists only while a GL context is current.
class Renderer {
 public:
  explicit Renderer(GlApi api);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the sun's shadow map round what `camera` looks at, for every camera of this frame;
  // at Low, or with no sun, the frame has none. Call before binding the frame to draw into.
  void castShadows(const Camera& camera, const RenderList& list, const SceneLighting& lighting,
                   const Screen& screen, RenderStats& stats);
  // The game clock, in seconds: the clouds drift with it.
  void setClock(float seconds) { clock_ = seconds; }
  void drawCamera(const Camera& camera, const RenderList& list, const SceneLighting& lighting,
                  const Screen& screen, const DrawPlan::GroundProbe& ground, RenderStats& stats);
  // The debug view's markers over what `camera` drew: unlit, see-through, not hiding each other.
  void drawMarkers(const Camera& camera, const MarkerCanvas& markers, const Screen& screen,
                   RenderStats& stats);
  // Draws each kind of surface `surfaces` holds (mesh and material, shadow, particles, sky)
  // once into one pixel of the bound target, with every count of point lights up to
  // `pointLights`, so that the driver builds their shaders and takes their meshes and textures
  // now, behind a loading screen, rather than in the first frames of play. The target must be
  // cleared before it is shown.
  void prepare(const RenderList& surfaces, int pointLights, RenderStats& stats);
  // Makes the sun's shadow map at this quality's size and draws a caster into it, for the same
  // reason; call before binding the target that prepare() draws into.
  void prepareShadows(const RenderList& surfaces, RenderStats& stats);
  GlTextureCache& textures() { return textures_; }
  // What the next frames spend: light from sky and ground, the details drawn.
  void setQuality(RenderQuality quality);
  // The pixels of the frame drawn so far, top row first.
  RgbaImage readFrame(const Screen& screen) const;
  void endFrame();

 private:
  // One camera's light, fog and matrices, as the mesh shaders' uniforms want them.
  struct CameraUniforms {
    glm::mat4 viewProjection{1};
    glm::vec3 cameraPosition{0}, cameraForward{0, 0, -1};
    glm::vec3 sunDirection{0, 1, 0}, sunColor{1}, ambient{0};
    glm::vec3 skyLight{1}, bounceLight{1};
    int pointCount = 0;
    std::array<glm::vec4, 4> points{};  // position, 1 / range squared
    std::array<glm::vec3, 4> pointColors{};
    std::array<glm::vec4, 4> pointCones{};  // the way a spot shines, cos of half its cone
    glm::vec3 fog{0};                       // 1 / (end - start), end, on
    glm::vec3 fogColor{0};
  };
  // The light the scene's sun gives: the first directional light, else the settings' sun.
  struct Sun {
    glm::vec3 travel{0, -1, 0};  // the way its light goes
    glm::vec3 color{1};
  };
  static constexpr int kMaxPointLights = 4;
  // Untextured and textured, each with 0 to kMaxPointLights point lights, without and with the
  // shadow map.
  static constexpr int kMeshVariants = 4 * (kMaxPointLights + 1);

  static Sun sunOf(const RenderList& list, const SceneLighting& lighting);

  void clearCamera(const Camera& camera);
  // Sets the viewport and scissor to the camera's rectangle; false when it is empty.
  bool useViewport(const Camera& camera, const Screen& screen);
  // The mesh shader variant for this camera's light count (none where not `lit`), in use, with
  // its uniforms set.
  GlProgram& meshProgram(bool textured, bool lit, RenderStats& stats);
  void drawSky(const Camera& camera, const CameraView& view, RenderStats& stats);
  // The sky's top, horizon and ground colours where the far plane is still bare.
  // `clouds`: the share of cloud, 0 for a clear sky.
  void paintSky(const glm::mat4& inverseViewProjection, const std::array<glm::vec3, 3>& colors,
                float clouds, RenderStats& stats);
  void prepareCamera(const CameraView& view, const RenderList& list, const SceneLighting& lighting);
  void setBlend(BlendMode blend);
  void uploadInstances(const std::vector<MeshInstance>& instances);
  void drawMeshBatch(const DrawPlan::Batch& batch, RenderStats& stats);
  const GlMesh& primitiveMesh(const DrawPlan::Batch& batch) const;
  const GlMesh& modelMesh(const MeshModel& model);
  void drawParticles(const DrawPlan::Batch& batch, const CameraView& view, RenderStats& stats);
  // particleScratch_ as billboards of `batch`'s texture and blend.
  void drawParticleInstances(const DrawPlan::Batch& batch, int frameColumns, RenderStats& stats);
  void prepareMeshes(const RenderList& surfaces, int pointLights, RenderStats& stats);
  void prepareParticles(const RenderList& surfaces, RenderStats& stats);
  GLuint textureOf(const DrawPlan::Batch& batch);

  GlApi api_;
  RenderQuality quality_ = RenderQuality::Low;
  std::array<std::unique_ptr<GlProgram>, kMeshVariants> meshPrograms_;
  std::array<std::uint64_t, kMeshVariants> programCamera_{};  // the camera each last got
  std::uint64_t cameraSerial_ = 0;
  CameraUniforms uniforms_;
  GlProgram particleProgram_;
  GlProgram skyProgram_;
  GlProgram cloudySkyProgram_;
  ShadowMap shadowMap_;
  DrawPlan shadowPlan_;
  // Set while this frame has a shadow map.
  bool shadows_ = false;
  glm::mat4 shadowMatrix_{1};  // world to the map's texture space
  float shadowTexel_ = 0;      // one texel, in the map's texture space
  float shadowWorldTexel_ = 0;
  float clock_ = 0;
  // By shape, then level of detail (one level for shapes without detail levels).
  std::array<std::vector<std::unique_ptr<GlMesh>>, kPrimitiveShapeCount> meshes_;
  std::unordered_map<std::string, std::unique_ptr<GlMesh>> models_;
  GlTextureCache textures_;
  GLuint instanceBuffer_ = 0;
  GLuint particleBuffer_ = 0;
  GLuint particleArray_ = 0;
  GLuint cornerBuffer_ = 0;
  GLuint emptyArray_ = 0;
  DrawPlan plan_;
  std::vector<ParticleInstance> particleScratch_;
  std::vector<MeshInstance> markerScratch_;
};

}  // namespace blz
