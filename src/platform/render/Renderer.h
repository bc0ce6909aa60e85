#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "platform/core/Screen.h"
#include "platform/render/DrawPlan.h"
#include "platform/render/GlMesh.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/ParticleInstance.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RgbaImage.h"
#include "platform/render/Window.h"

namespace blz {

class Camera;
struct CameraView;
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

  // Clears the whole frame to black.
  void beginFrame(const Screen& screen);
  void drawCamera(const Camera& camera, const RenderList& list, const SceneLighting& lighting,
                  const Screen& screen, const DrawPlan::GroundProbe& ground, RenderStats& stats);
  GlTextureCache& textures() { return textures_; }
  // The pixels of the frame drawn so far, top row first.
  RgbaImage readFrame(const Screen& screen) const;
  void endFrame();

 private:
  void clearCamera(const Camera& camera);
  void drawSky(const Camera& camera, const CameraView& view, RenderStats& stats);
  void setLighting(const CameraView& view, const RenderList& list, const SceneLighting& lighting);
  void setBlend(BlendMode blend);
  void uploadInstances(const std::vector<MeshInstance>& instances);
  void drawMeshBatch(const DrawPlan::Batch& batch, RenderStats& stats);
  void drawParticles(const DrawPlan::Batch& batch, const CameraView& view, RenderStats& stats);
  GLuint textureOf(const DrawPlan::Batch& batch);

  GlProgram meshProgram_;
  GlProgram particleProgram_;
  GlProgram skyProgram_;
  // By shape, then level of detail (one level for shapes without detail levels).
  std::array<std::vector<std::unique_ptr<GlMesh>>, kPrimitiveShapeCount> meshes_;
  GlTextureCache textures_;
  GLuint instanceBuffer_ = 0;
  GLuint particleBuffer_ = 0;
  GLuint particleArray_ = 0;
  GLuint cornerBuffer_ = 0;
  GLuint emptyArray_ = 0;
  DrawPlan plan_;
  std::vector<ParticleInstance> particleScratch_;
  bool fogOn_ = false;
};

}  // namespace blz
