/*
 * Turns the lists of lights, meshes and particles a scene holds into OpenGL draws, one camera at a
 * time. castShadows goes before drawCamera, since the flag and matrix it leaves pick the mesh
 * shader variant and switch blob shadows off; endFrame closes the frame. A DrawPlan sorts a list
 * into batches that index one instance array, and uploads share a buffer, so a plan's batches must
 * be drawn before the next upload. prepareCamera gathers the camera's values and raises a serial
 * number, by which meshProgram knows when a shader needs them again. The prepare methods send
 * sample draws down the same paths.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/Light.h"
#include "platform/render/LocalLights.h"
#include "platform/render/MarkerCanvas.h"
#include "platform/render/MeshModel.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderList.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/ShaderSources.h"

namespace blz {
namespace {

// The frames of a particle texture: a square grid, `columns` a side.
struct FrameGrid {
  int columns = 1;

  // Rounds to the nearest square grid: 16 frames give 4 columns, 8 give 3 (the root is 2.83), and
  // 0 gives 1. frameAt counts the cells of this grid, not the frames asked for.
  static FrameGrid of(int frames) {
    const int columns = static_cast<int>(std::lround(std::sqrt(static_cast<float>(frames))));
    return {std::max(1, columns)};
  }
  // The frame a particle shows: its own starting frame (from its size share, which varies from
  // particle to particle) moved on by its age.
  float frameAt(float age, float sizeScale, const ParticleSettings& settings) const {
    const int frames = columns * columns;
    if (frames <= 1) return 0;
    // The large factor spreads small differences in size over many frames. With 16 frames, a share
    // of 0.8 starts at 797; at age 0.5 and 12 frames a second 6 more have played, and 803 % 16
    // shows frame 3.
    const int start = static_cast<int>(sizeScale * 997.0f);
    const int played = static_cast<int>(age * settings.frameRate);
    return static_cast<float>((start + played) % frames);
  }
};

// With a buffer bound, GL reads the pointer argument of an attribute as a byte offset into that
// buffer, hence the cast.
const void* at(std::size_t offset) {
  return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}

glm::vec3 rgb(const Color& c, float intensity = 1) {
  return glm::vec3(c.r, c.g, c.b) * intensity;
}

}  // namespace

// Needs a current GL context, as do the members built in the initialiser list. The mesh shader
// variants are left out here: meshProgram builds them when first asked for.
Renderer::Renderer(GlApi api)
    : api_(api),
      particleProgram_(api, shaders::kParticleVertex, shaders::kParticleFragment),
      skyProgram_(api, shaders::kSkyVertex, shaders::kSkyFragment, "#define CLOUDS 0\n"),
      cloudySkyProgram_(api, shaders::kSkyVertex, shaders::kSkyFragment, "#define CLOUDS 1\n"),
      shadowMap_(api) {
  for (int s = 0; s < kPrimitiveShapeCount; ++s) {
    const auto shape = static_cast<PrimitiveShape>(s);
    // A shape without detail levels gets a single mesh; primitiveMesh clamps the detail it is
    // asked for to what was built here.
    const int levels = PrimitiveMeshes::hasDetailLevels(shape) ? PrimitiveMeshes::kDetailLevels : 1;
    for (int detail = 0; detail < levels; ++detail)
      meshes_[s].push_back(std::make_unique<GlMesh>(PrimitiveMeshes::build(shape, detail)));
  }
  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &particleBuffer_);
  glGenBuffers(1, &cornerBuffer_);
  glGenVertexArrays(1, &particleArray_);
  // Holds no attributes. A core profile context needs some vertex array bound to draw, even for
  // the sky, which reads no vertex data.
  glGenVertexArrays(1, &emptyArray_);

  // In triangle strip order: the first three corners make one half of the square, the last three
  // the other.
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glBindVertexArray(particleArray_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // glVertexAttribPointer records the buffer bound at that moment, so this bind must come before
  // the loop. Refilling the buffer later keeps its name, and the vertex array stays valid.
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
  const std::size_t offsets[] = {offsetof(ParticleInstance, centerSize),
                                 offsetof(ParticleInstance, color),
                                 offsetof(ParticleInstance, stretch)};
  for (GLuint i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(1 + i);
    glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, stride, at(offsets[i]));
    // Steps once per particle, while the corner in attribute 0 steps once per vertex.
    glVertexAttribDivisor(1 + i, 1);
  }
  glBindVertexArray(0);
}

// The GL context must still be current here. Only the names generated directly in the constructor
// are deleted by hand.
Renderer::~Renderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &particleBuffer_);
  glDeleteBuffers(1, &cornerBuffer_);
  glDeleteVertexArrays(1, &particleArray_);
  glDeleteVertexArrays(1, &emptyArray_);
}

// The first directional light in the list wins and further ones are ignored; the scene's own sun
// settings count only when there is none. Shadows and shading both ask here, so they agree on the
// direction. The result points the way the light travels, away from the sun.
Renderer::Sun Renderer::sunOf(const RenderList& list, const SceneLighting& lighting) {
  for (const Light* light : list.lights)
    if (light->kind == LightKind::Directional)
      return {light->object().forward(), rgb(light->color, light->intensity)};
  return {lighting.sun.direction, rgb(lighting.sun.color, lighting.sun.intensity)};
}

void Renderer::castShadows(const Camera& camera, const RenderList& list,
                           const SceneLighting& lighting, const Screen& screen,
                           RenderStats& stats) {
  // Cleared first, so that each early return below leaves the camera without a shadow map and
  // drawCamera falls back to blob shadows.
  shadows_ = false;
  const int resolution = ShadowMap::resolutionFor(quality_);
  const Sun sun = sunOf(list, lighting);
  // No map at this quality, a sun too dark to matter, or one with no direction to aim the map
  // along.
  if (resolution == 0 || glm::length(sun.color) < 1e-3f || glm::length(sun.travel) < 1e-6f) return;
  const ShadowMap::Frame frame =
      ShadowMap::frameFor(CameraView::of(camera, screen), -sun.travel, resolution);
  shadowPlan_.quality = quality_;
  shadowPlan_.blobShadows = false;
  shadowPlan_.sunCasters = true;
  // Built for the frame's view rather than the camera's, because a mesh outside the picture can
  // still throw its shadow into it.
  shadowPlan_.build(list, frame.view);
  uploadInstances(shadowPlan_.instances);
  shadowMap_.begin(resolution, frame.viewProjection);
  // The sun sees a closed mesh's faces towards it first: those behind them cannot change the
  // map, and the rasteriser skips half the surface. Flat shapes have a face on one side only.
  glCullFace(GL_BACK);
  for (const DrawPlan::Batch& batch : shadowPlan_.opaque) {
    if (!batch.model && PrimitiveMeshes::isFlat(batch.shape))
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    const GlMesh& mesh = batch.model ? modelMesh(*batch.model) : primitiveMesh(batch);
    // The batches share one instance buffer and the byte offset picks out their run: first 10 with
    // count 4 reads instances 10 to 13.
    mesh.bindWithInstances(instanceBuffer_, batch.first * sizeof(MeshInstance));
    mesh.drawInstanced(batch.count);
    ++stats.drawCalls;
    ++stats.shadowDrawCalls;
    stats.shadowCasters += batch.count;
  }
  glDisable(GL_CULL_FACE);
  shadowMap_.end();
  // From clip space's -1..1 to the texture's 0..1, depth too.
  glm::mat4 toTexture(0.5f);
  // The matrix above halves and this column adds a half, so -1 becomes 0, 0 becomes 0.5 and 1
  // becomes 1. The whole column is replaced because mat4(0.5f) also put 0.5 in the corner that
  // must be 1.
  toTexture[3] = glm::vec4(0.5f, 0.5f, 0.5f, 1);
  shadowMatrix_ = toTexture * frame.viewProjection;
  shadowTexel_ = 1.0f / static_cast<float>(resolution);
  shadowWorldTexel_ = frame.texelSize;
  // Set last, once the map and the values meshProgram sends with it are complete.
  shadows_ = true;
}

// The unshadowed variants fill the first 2 * (kMaxPointLights + 1) slots and are kept. Call it
// between cameras: programCamera_ is not cleared, so a rebuilt variant gets its camera values only
// after prepareCamera has raised the serial.
void Renderer::setQuality(RenderQuality quality) {
  // The shadowed variants filter the map by quality: built again for the new one.
  if (quality != quality_)
    for (std::size_t i = 2 * (kMaxPointLights + 1); i < meshPrograms_.size(); ++i)
      meshPrograms_[i].reset();
  quality_ = quality;
  plan_.quality = quality;
}

void Renderer::endFrame() {
  glBindVertexArray(0);
  // The shadow map is drawn into again next frame: not also bound for reading then.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Texture binds in the draw methods go to whichever unit is active and count on it being unit 0.
  glActiveTexture(GL_TEXTURE0);
  textures_.endFrame();
}

// False means the camera covers no pixels and must be skipped. After true the scissor test is on,
// and the caller has to turn it off when done.
bool Renderer::useViewport(const Camera& camera, const Screen& screen) {
  const glm::vec4 rect = camera.pixelRect(screen);
  const GLint x = static_cast<GLint>(rect.x), w = static_cast<GLint>(rect.z),
              h = static_cast<GLint>(rect.w);
  // A camera on the top half of a 720 pixel high screen has rect.y 0 and h 360, so its lowest row
  // is 720 - 0 - 360 = 360.
  const GLint y = screen.height - static_cast<GLint>(rect.y) - h;  // GL counts rows from the bottom
  if (w <= 0 || h <= 0) return false;
  glViewport(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor; without it one camera's clear would wipe
  // the others' pictures.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  return true;
}

void Renderer::drawCamera(const Camera& camera, const RenderList& list,
                          const SceneLighting& lighting, const Screen& screen,
                          const DrawPlan::GroundProbe& ground, RenderStats& stats) {
  if (!useViewport(camera, screen)) return;
  ++stats.cameras;

  CameraView view = CameraView::of(camera, screen);
  // Linear fog reaches full strength at its end, so the view need not go further. Set before the
  // view is handed to prepareCamera and the plan.
  if (lighting.fog.mode == FogMode::Linear) view.drawDistance = lighting.fog.end;
  clearCamera(camera);
  // Comes before plan_.build because it fills plan_.lightReach for this camera's lights.
  prepareCamera(view, list, lighting);
  // One kind of shadow or the other: blobs stand in where castShadows made no map.
  plan_.blobShadows = !shadows_;
  plan_.build(list, view, ground);
  stats.meshesCulled += plan_.culled;
  uploadInstances(plan_.instances);

  glEnable(GL_DEPTH_TEST);
  // Equal depth has to pass, since the sky is painted at the far plane, the same depth the clear
  // left there.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  if (shadows_) {
    // Unit 1 matches the uShadowMap value that meshProgram sets; unit 0 stays with the surface's
    // own texture.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  }
  glActiveTexture(GL_TEXTURE0);
  for (const auto& batch : plan_.opaque) drawMeshBatch(batch, stats);
  if (camera.clearMode == ClearMode::Sky) drawSky(camera, view, stats);

  // From here on surfaces test depth without writing it. If they wrote it, a transparent surface
  // could hide another one blended after it.
  glDepthMask(GL_FALSE);
  if (plan_.shadows.count > 0) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the blobs slightly towards the viewer, so that they do not flicker against the ground
    // they lie on.
    glPolygonOffset(-1, -1);
    drawMeshBatch(plan_.shadows, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  for (const auto& batch : plan_.transparent) {
    if (batch.particles)
      drawParticles(batch, view, stats);
    else
      drawMeshBatch(batch, stats);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
}

// Replaces uniforms_, plan_.lightReach and the instance buffer, so a camera's own batches must
// already be drawn by then.
void Renderer::drawMarkers(const Camera& camera, const MarkerCanvas& markers, const Screen& screen,
                           RenderStats& stats) {
  if (markers.shapes().empty() || !useViewport(camera, screen)) return;
  // Unlit: no sun, no ambient, no fog; each marker's colour is all emission.
  SceneLighting unlit;
  unlit.ambient = {0, 0, 0, 1};
  unlit.sun.intensity = 0;
  unlit.fog.mode = FogMode::Off;
  const CameraView view = CameraView::of(camera, screen);
  // The empty list holds no lights, which makes sunOf fall back to the black sun set above.
  prepareCamera(view, RenderList{}, unlit);
  std::vector<MarkerCanvas::Shape> shapes = markers.shapes();
  // Sorted so that equal shapes share one draw; the stable sort keeps markers of a shape in the
  // order they were added.
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const auto& a, const auto& b) { return a.shape < b.shape; });
  markerScratch_.clear();
  for (const auto& s : shapes)
    markerScratch_.push_back(
        {s.model, {0, 0, 0, s.color.a}, {s.color.r, s.color.g, s.color.b, 1}, {1, 1, 0, 0}});
  uploadInstances(markerScratch_);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glActiveTexture(GL_TEXTURE0);
  // Starts with a count of 0: the first marker has this shape and is counted by the loop like the
  // rest.
  DrawPlan::Batch batch{shapes.front().shape, nullptr, nullptr, BlendMode::Alpha, 1, 0, 0, nullptr};
  // Runs one step past the end to draw the last batch. For shapes A, A, B: steps 0 and 1 count two
  // A, step 2 draws them and starts B at instance 2, step 3 draws B and stops.
  for (std::size_t i = 0; i <= shapes.size(); ++i) {
    if (i < shapes.size() && shapes[i].shape == batch.shape) {
      ++batch.count;
      continue;
    }
    if (batch.count > 0) drawMeshBatch(batch, stats);
    if (i == shapes.size()) break;
    batch = {shapes[i].shape, nullptr, nullptr, BlendMode::Alpha, 1, i, 1, nullptr};
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
}

// Call after useViewport, whose scissor keeps the clear inside the camera's rectangle.
void Renderer::clearCamera(const Camera& camera) {
  // glClear leaves the depth buffer alone while depth writing is off.
  glDepthMask(GL_TRUE);
  switch (camera.clearMode) {
    case ClearMode::Color:
      glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Sky:  // painted after the opaque meshes, where they left the far plane
    case ClearMode::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Nothing:
      break;
  }
}

void Renderer::drawSky(const Camera& camera, const CameraView& view, RenderStats& stats) {
  // The inverse lets the shader turn a point on the screen back into a place in the world.
  paintSky(glm::inverse(view.viewProjection),
           {rgb(camera.skyTop), rgb(camera.skyHorizon), rgb(camera.skyGround)},
           quality_ == RenderQuality::Low ? 0 : camera.clouds, stats);
}

// Leaves depth writing off; callers that go on to draw opaque surfaces must turn it back on.
void Renderer::paintSky(const glm::mat4& inverseViewProjection,
                        const std::array<glm::vec3, 3>& colors, float clouds, RenderStats& stats) {
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Clouds from Medium up: a few noise look-ups for every pixel of open sky.
  GlProgram& sky = clouds > 0 ? cloudySkyProgram_ : skyProgram_;
  sky.use();
  sky.set("uInverseViewProjection", inverseViewProjection);
  sky.set("uTop", colors[0]);
  sky.set("uHorizon", colors[1]);
  sky.set("uGround", colors[2]);
  if (clouds > 0) {
    sky.set("uClock", clock_);
    sky.set("uCloudCover", std::min(clouds, 1.0f));
  }
  glBindVertexArray(emptyArray_);
  // With no attributes to read, the vertex shader has to place the three corners from the vertex
  // number alone.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

void Renderer::prepareCamera(const CameraView& view, const RenderList& list,
                             const SceneLighting& lighting) {
  const Sun sun = sunOf(list, lighting);
  const glm::vec3 sunTravel = sun.travel;
  const glm::vec3 sunColor = sun.color;
  // Headlights come on at dusk and under ground, where the sun is weak.
  const bool dark = glm::dot(sunColor, glm::vec3(0.3f, 0.55f, 0.15f)) < Light::kDarkSun;
  // The weights above add up to 1, so a white sun of intensity 0.2 has brightness 0.2. The limit
  // passed here keeps the result within the fixed light arrays filled below.
  const std::vector<const Light*> points =
      LocalLights::choose(list.lights, view.position, dark, kMaxPointLights);
  const std::size_t count = points.size();
  CameraUniforms& u = uniforms_;
  u.viewProjection = view.viewProjection;
  u.cameraPosition = view.position;
  u.cameraForward = view.forward;
  u.pointCount = static_cast<int>(count);
  plan_.lightReach.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const Light& light = *points[i];
    // The floor keeps the division below finite for a range of 0. A range of 10 is sent as 1 / 100
    // = 0.01.
    const float range = std::max(light.range, 1e-3f);
    u.points[i] = glm::vec4(light.object().position(), 1.0f / (range * range));
    plan_.lightReach.emplace_back(light.object().position(), range);
    u.pointColors[i] = rgb(light.color, light.intensity);
    // A point light's cone takes in every direction.
    const float halfAngle = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f);
    // The last number is the cosine of half the angle: 60 degrees gives cos 30, about 0.87. A
    // point light gets -2, less than a cosine can be, so no direction falls outside it.
    u.pointCones[i] = light.kind == LightKind::Spot
                          ? glm::vec4(light.object().forward(), std::cos(halfAngle))
                          : glm::vec4(0, 0, -1, -2);
  }
  const float sunLength = glm::length(sunTravel);
  // Turned round to point at the sun. A sun with no direction counts as overhead, which avoids a
  // division by zero.
  u.sunDirection = sunLength > 1e-6f ? -sunTravel / sunLength : glm::vec3(0, 1, 0);
  u.sunColor = sunColor;
  u.ambient = rgb(lighting.ambient);
  // Light from the sky above and the ground's bounce below give shapes their roundness.
  const bool hemisphere = quality_ != RenderQuality::Low;
  u.skyLight = hemisphere ? glm::vec3(1.22f, 1.24f, 1.32f) : glm::vec3(1);
  u.bounceLight = hemisphere ? glm::vec3(0.62f, 0.58f, 0.52f) : glm::vec3(1);
  const SceneLighting::Fog& fog = lighting.fog;
  // Fog from 20 to 120 becomes {0.01, 120, 1}. The smallest gap allowed keeps an end at or before
  // the start from dividing by zero or turning the fog round.
  u.fog = {1.0f / std::max(fog.end - fog.start, 1e-4f), fog.end,
           fog.mode == FogMode::Linear ? 1.0f : 0.0f};
  u.fogColor = rgb(fog.color);
  // Makes the mesh programs out of date at once; meshProgram sends the new values to those that
  // are really used.
  ++cameraSerial_;

  // There is only one particle program, so it gets the camera's values straight away, and
  // drawParticleInstances adds just what differs between batches.
  particleProgram_.use();
  particleProgram_.set("uViewProjection", view.viewProjection);
  particleProgram_.set("uCameraRight", view.right);
  particleProgram_.set("uCameraUp", view.up);
  particleProgram_.set("uCameraPosition", view.position);
  particleProgram_.set("uCameraForward", view.forward);
  particleProgram_.set("uFog", u.fog);
  particleProgram_.set("uFogColor", u.fogColor);
  particleProgram_.set("uTexture", 0);
}

// Returns the variant in use and up to date for the current camera. The slot is shadowed, then
// textured, then the light count: if kMaxPointLights were 4, a shadowed, textured surface under 2
// lights would be 10 + 5 + 2 = 17.
GlProgram& Renderer::meshProgram(bool textured, bool lit, RenderStats& stats) {
  const int lights = lit ? uniforms_.pointCount : 0;
  const int index =
      (shadows_ ? 2 * (kMaxPointLights + 1) : 0) + (textured ? kMaxPointLights + 1 : 0) + lights;
  auto& program = meshPrograms_[static_cast<std::size_t>(index)];
  if (!program) {
    const bool soft = quality_ == RenderQuality::High;
    const std::string defines = "#define TEXTURED " + std::to_string(textured ? 1 : 0) +
                                "\n#define POINT_LIGHTS " + std::to_string(lights) +
                                "\n#define SHADOWS " + std::to_string(shadows_ ? 1 : 0) +
                                "\n#define SOFT_SHADOWS " + std::to_string(soft ? 1 : 0) + "\n";
    program =
        std::make_unique<GlProgram>(api_, shaders::kMeshVertex, shaders::kMeshFragment, defines);
    ++stats.shadersBuilt;
  }
  program->use();
  // A GL program keeps its uniforms between uses, so one already given this camera's values needs
  // nothing more.
  if (programCamera_[static_cast<std::size_t>(index)] == cameraSerial_) return *program;
  programCamera_[static_cast<std::size_t>(index)] = cameraSerial_;
  const CameraUniforms& u = uniforms_;
  program->set("uViewProjection", u.viewProjection);
  program->set("uCameraPosition", u.cameraPosition);
  program->set("uCameraForward", u.cameraForward);
  program->set("uSunDirection", u.sunDirection);
  program->set("uSunColor", u.sunColor);
  program->set("uAmbient", u.ambient);
  program->set("uSkyLight", u.skyLight);
  program->set("uBounceLight", u.bounceLight);
  glUniform4fv(program->uniform("uPointPositionRange"), kMaxPointLights,
               glm::value_ptr(u.points[0]));
  glUniform3fv(program->uniform("uPointColor"), kMaxPointLights, glm::value_ptr(u.pointColors[0]));
  glUniform4fv(program->uniform("uPointCone"), kMaxPointLights, glm::value_ptr(u.pointCones[0]));
  program->set("uFog", u.fog);
  program->set("uFogColor", u.fogColor);
  program->set("uTexture", 0);
  if (shadows_) {
    program->set("uShadowMatrix", shadowMatrix_);
    program->set("uShadowTexel", shadowTexel_);
    // One and a half map texels in world units, 0.06 for a texel of 0.04, to keep a surface from
    // shadowing itself.
    program->set("uShadowNormalOffset", shadowWorldTexel_ * 1.5f);
    program->set("uShadowMap", 1);
  }
  return *program;
}

void Renderer::setBlend(BlendMode blend) {
  if (blend == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  // The second pair of factors is for the target's alpha. Additive leaves it as it is; alpha
  // blending adds coverage, so half-clear paint over alpha 1 gives 0.5 + 1 * 0.5 = 1 and the
  // picture stays solid.
  glEnable(GL_BLEND);
  if (blend == BlendMode::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Replaces the buffer's whole contents, after which offsets from an earlier plan no longer hold.
// New storage on each call lets the driver finish earlier draws from the old one.
void Renderer::uploadInstances(const std::vector<MeshInstance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
               instances.empty() ? nullptr : instances.data(), GL_STREAM_DRAW);
}

GLuint Renderer::textureOf(const DrawPlan::Batch& batch) {
  if (batch.texture) return textures_.get(batch.texture->image, batch.texture->smooth);
  if (batch.particles) return textures_.softDot();
  return textures_.white();
}

void Renderer::drawMeshBatch(const DrawPlan::Batch& batch, RenderStats& stats) {
  // Told apart by address: only plan_'s own shadow batch gets the blob texture, and a copy of it
  // would be drawn as an ordinary mesh.
  const bool shadow = &batch == &plan_.shadows;
  setBlend(batch.blend);
  const bool flat = !batch.model && PrimitiveMeshes::isFlat(batch.shape);
  if (flat)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  // Must come before the set calls below, as it puts the program in use. The blob texture is not
  // in batch.texture, so shadows ask for the textured variant themselves.
  GlProgram& program = meshProgram(shadow || batch.texture != nullptr, batch.lit, stats);
  glBindTexture(GL_TEXTURE_2D, shadow ? textures_.blob() : textureOf(batch));
  // Set for every batch, because batches share a program and would otherwise inherit the previous
  // one's value.
  program.set("uAdditive", batch.blend == BlendMode::Additive ? 1 : 0);
  program.set("uTwoSided", flat ? 1.0f : 0.0f);
  const GlMesh& mesh = batch.model ? modelMesh(*batch.model) : primitiveMesh(batch);
  mesh.bindWithInstances(instanceBuffer_, batch.first * sizeof(MeshInstance));
  mesh.drawInstanced(batch.count);
  ++stats.drawCalls;
  ++stats.meshDrawCalls;
  if (!shadow) stats.meshesDrawn += batch.count;
}

const GlMesh& Renderer::primitiveMesh(const DrawPlan::Batch& batch) const {
  const auto& levels = meshes_[static_cast<int>(batch.shape)];
  // A detail of 2 on a shape with a single level uses level 0.
  return *levels[std::min<std::size_t>(static_cast<std::size_t>(batch.detail), levels.size() - 1)];
}

// Uploaded on first use and kept by name for the run, as the asset library keeps the models.
const GlMesh& Renderer::modelMesh(const MeshModel& model) {
  // Keyed by name alone: a second model with the same name gets the first one's mesh. The
  // reference returned stays good as others are added, since the map holds pointers.
  auto& mesh = models_[model.name];
  if (!mesh) mesh = std::make_unique<GlMesh>(model.data);
  return *mesh;
}

void Renderer::drawParticles(const DrawPlan::Batch& batch, const CameraView& view,
                             RenderStats& stats) {
  const ParticleSystem& system = *batch.particles;
  const ParticleSettings& settings = system.settings;
  const FrameGrid grid = FrameGrid::of(settings.textureFrames);
  particleScratch_.clear();
  for (const Particle& p : system.particles) {
    const glm::vec3 world = system.worldPosition(p);
    const glm::vec3 stretch = system.worldVelocity(p) * settings.velocityStretch;
    // The spare fourth numbers carry the size, beside the centre, and the texture frame, beside
    // the stretch.
    particleScratch_.push_back({glm::vec4(world, p.size), p.color.vec(),
                                glm::vec4(stretch, grid.frameAt(p.age, p.sizeScale, settings))});
  }
  if (particleScratch_.empty()) return;
  if (batch.blend == BlendMode::Alpha) {
    // Squared distance sorts the same as distance and saves the root. Alpha blending needs the
    // farthest first; additive light sums to the same in whatever order.
    const auto distance = [&](const ParticleInstance& p) {
      const glm::vec3 d = glm::vec3(p.centerSize) - view.position;
      return glm::dot(d, d);
    };
    std::sort(particleScratch_.begin(), particleScratch_.end(),
              [&](const ParticleInstance& a, const ParticleInstance& b) {
                return distance(a) > distance(b);
              });
  }
  drawParticleInstances(batch, grid.columns, stats);
}

// Draws what particleScratch_ holds, so the caller fills that first. Particles marked opaque are
// blended by alpha as well.
void Renderer::drawParticleInstances(const DrawPlan::Batch& batch, int frameColumns,
                                     RenderStats& stats) {
  particleProgram_.use();
  particleProgram_.set("uAdditive", batch.blend == BlendMode::Additive ? 1 : 0);
  particleProgram_.set("uFrameColumns", static_cast<float>(frameColumns));
  setBlend(batch.blend == BlendMode::Opaque ? BlendMode::Alpha : batch.blend);
  glDisable(GL_CULL_FACE);
  glBindTexture(GL_TEXTURE_2D, textureOf(batch));
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(particleScratch_.size() * sizeof(ParticleInstance)),
               particleScratch_.data(), GL_STREAM_DRAW);
  glBindVertexArray(particleArray_);
  // Four corners per particle, in one call for the whole batch.
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particleScratch_.size()));
  ++stats.drawCalls;
  ++stats.particleDrawCalls;
  stats.particlesDrawn += static_cast<int>(particleScratch_.size());
}

// castShadows changes no shader or texture between batches, so a single box takes the shadow pass
// through its whole setup. Overwrites the instance buffer.
void Renderer::prepareShadows(const RenderList& surfaces, RenderStats& stats) {
  const int resolution = ShadowMap::resolutionFor(quality_);
  if (resolution == 0 || surfaces.meshes.empty()) return;
  shadowMap_.begin(resolution, glm::mat4(1));
  uploadInstances({MeshInstance{}});
  const GlMesh& box = primitiveMesh(DrawPlan::Batch{});
  box.bindWithInstances(instanceBuffer_, 0);
  box.drawInstanced(1);
  ++stats.shadowDrawCalls;
  shadowMap_.end();
}

// Resets shadows_ and overwrites uniforms_ and the instance buffer, so it must not run between
// castShadows and drawCamera.
void Renderer::prepare(const RenderList& surfaces, int pointLights, RenderStats& stats) {
  // One pixel is enough to make the driver do its set-up work, with almost nothing to shade.
  // useViewport sets the real area again.
  glViewport(0, 0, 1, 1);
  glScissor(0, 0, 1, 1);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // With the sun's shadow map from Medium up, and without it (a scene with no sun).
  const bool castsShadows = ShadowMap::resolutionFor(quality_) > 0;
  for (const bool shadowed : {false, true}) {
    if (shadowed && !castsShadows) continue;
    shadows_ = shadowed;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowed ? shadowMap_.texture() : 0);
    glActiveTexture(GL_TEXTURE0);
    prepareMeshes(surfaces, std::clamp(pointLights, 0, kMaxPointLights), stats);
  }
  shadows_ = false;
  prepareParticles(surfaces, stats);
  const auto paintsSky = [](const Camera* c) { return c->clearMode == ClearMode::Sky; };
  if (std::any_of(surfaces.cameras.begin(), surfaces.cameras.end(), paintsSky))
    paintSky(glm::mat4(1), {}, quality_ == RenderQuality::Low ? 0 : 1, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

// In the states the frames draw them in: opaque meshes writing depth, then the blob shadows and
// the transparent meshes reading it.
void Renderer::prepareMeshes(const RenderList& surfaces, int pointLights, RenderStats& stats) {
  std::vector<MeshInstance> instances;
  std::vector<DrawPlan::Batch> opaque, transparent;
  // What makes two surfaces differ in shader, mesh or texture. Colour, emission and tiling travel
  // in the instance, so forty crates that differ only in those need one sample.
  std::set<std::tuple<const MeshModel*, PrimitiveShape, const Texture*, BlendMode>> seen;
  for (const MeshRenderer* renderer : surfaces.meshes) {
    const Material& m = renderer->material;
    const MeshModel* model = renderer->model.get();
    if (!seen.emplace(model, renderer->mesh, m.mainTexture.get(), m.blend).second) continue;
    (m.blend == BlendMode::Opaque ? opaque : transparent)
        .push_back(
            {renderer->mesh, model, m.mainTexture.get(), m.blend, 0, instances.size(), 1, nullptr});
    // Added after its batch, which took the size before this as its first instance, so the two
    // line up.
    instances.push_back({glm::mat4(1), m.color.vec(), m.emission.vec(), {m.tiling, m.offset}});
  }
  const bool shadows = !surfaces.shadows.empty();
  // Borrows plan_.shadows itself, because drawMeshBatch knows the shadow batch by its address.
  plan_.shadows.first = instances.size();
  plan_.shadows.count = 1;
  instances.push_back({glm::mat4(1), {0, 0, 0, 1}, {0, 0, 0, 0}, {1, 1, 0, 0}});
  uploadInstances(instances);
  // Each light count is a shader variant of its own: with 3 point lights this draws four rounds,
  // for 0, 1, 2 and 3.
  for (int lights = 0; lights <= pointLights; ++lights) {
    uniforms_ = CameraUniforms{};
    uniforms_.pointCount = lights;
    // Without a new serial, meshProgram would take the last round's values as still current.
    ++cameraSerial_;
    glDepthMask(GL_TRUE);
    for (const auto& batch : opaque) drawMeshBatch(batch, stats);
    glDepthMask(GL_FALSE);
    if (shadows) {
      glEnable(GL_POLYGON_OFFSET_FILL);
      drawMeshBatch(plan_.shadows, stats);
      glDisable(GL_POLYGON_OFFSET_FILL);
    }
    for (const auto& batch : transparent) drawMeshBatch(batch, stats);
  }
  // Given back empty, so that no shadow appears to be waiting to be drawn.
  plan_.shadows.count = 0;
}

void Renderer::prepareParticles(const RenderList& surfaces, RenderStats& stats) {
  std::set<std::pair<const Texture*, BlendMode>> seen;
  particleScratch_.assign(1, ParticleInstance{});
  for (const ParticleSystem* system : surfaces.particleSystems) {
    const ParticleSettings& settings = system->settings;
    // Only the texture and the blend mode change how a system is drawn; systems alike in both are
    // covered by one sample particle.
    if (!seen.emplace(settings.texture.get(), settings.blend).second) continue;
    DrawPlan::Batch batch{
        PrimitiveShape::Quad, nullptr, settings.texture.get(), settings.blend, 0, 0, 1, system};
    drawParticleInstances(batch, 1, stats);
  }
  particleScratch_.clear();
}

// Reads the framebuffer bound for reading, so call it while the finished picture is still there.
// The read waits for the drawing to finish.
RgbaImage Renderer::readFrame(const Screen& screen) const {
  RgbaImage image(screen.width, screen.height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL hands over the bottom row first; the flip puts the top row first.
  image.flipVertically();
  return image;
}

}  // namespace blz
