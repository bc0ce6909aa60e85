/*
 * Enters the render module's enums, records and components into the global TypeRegistry, tying
 * each text name to an enumerator, a data member or a method. registerRenderTypes is the way in;
 * it runs the three helpers once, going from enums to records to components. The helpers keep no
 * state of their own and write only to the registry they are handed. The names are plain strings,
 * separate from the C++ identifiers, so either side can be renamed without the other.
 */
#include "platform/render/register_render.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneLighting.h"

namespace blz {
namespace {

// The pairs are written by hand, so a new enumerator has no name in the registry until it is added
// here. The compiler checks the enumerator but not the text beside it: a misspelt string still
// builds.
void registerEnums(TypeRegistry& r) {
  r.enumeration<PrimitiveShape>("PrimitiveShape", {{"Box", PrimitiveShape::Box},
                                                   {"Sphere", PrimitiveShape::Sphere},
                                                   {"Cylinder", PrimitiveShape::Cylinder},
                                                   {"Capsule", PrimitiveShape::Capsule},
                                                   {"Plane", PrimitiveShape::Plane},
                                                   {"Quad", PrimitiveShape::Quad}});
  // These three are the values ShadowMap::resolutionFor switches on: Low gives 0, Medium 1024 and
  // High 2048. A new level needs a case there as well as a name here, or it falls through to 0, no
  // map.
  r.enumeration<RenderQuality>("RenderQuality", {{"Low", RenderQuality::Low},
                                                 {"Medium", RenderQuality::Medium},
                                                 {"High", RenderQuality::High}});
  r.enumeration<BlendMode>("BlendMode", {{"Opaque", BlendMode::Opaque},
                                         {"Alpha", BlendMode::Alpha},
                                         {"Additive", BlendMode::Additive}});
  r.enumeration<ClearMode>("ClearMode", {{"Color", ClearMode::Color},
                                         {"Sky", ClearMode::Sky},
                                         {"DepthOnly", ClearMode::DepthOnly},
                                         {"Nothing", ClearMode::Nothing}});
  r.enumeration<LightKind>("LightKind", {{"Directional", LightKind::Directional},
                                         {"Point", LightKind::Point},
                                         {"Spot", LightKind::Spot}});
  r.enumeration<FogMode>("FogMode", {{"Off", FogMode::Off}, {"Linear", FogMode::Linear}});
  r.enumeration<SimulationSpace>(
      "SimulationSpace", {{"World", SimulationSpace::World}, {"Local", SimulationSpace::Local}});
  r.enumeration<ParticlePreset>("ParticlePreset", {{"Custom", ParticlePreset::Custom},
                                                   {"Fire", ParticlePreset::Fire},
                                                   {"Smoke", ParticlePreset::Smoke},
                                                   {"Sparks", ParticlePreset::Sparks},
                                                   {"Explosion", ParticlePreset::Explosion},
                                                   {"WaterJet", ParticlePreset::WaterJet}});
}

// Each chain describes one struct: record names it, and each field call adds a name with a pointer
// to the member. The pointer says which member is meant, not its value, so no object is needed
// here. Removing a member from its struct breaks the build at its line; adding one breaks nothing,
// and it stays out of the registry until it gets a line.
void registerRecords(TypeRegistry& r) {
  r.record<Material>("Material")
      .field("color", &Material::color)
      .field("emission", &Material::emission)
      .field("mainTexture", &Material::mainTexture)
      .field("tiling", &Material::tiling)
      .field("offset", &Material::offset)
      .field("blend", &Material::blend);
  // Has its own entry, ahead of ParticleSettings, whose bursts field is listed below.
  r.record<ParticleBurst>("ParticleBurst")
      .field("time", &ParticleBurst::time)
      .field("count", &ParticleBurst::count);
  // The plain data of an effect. ParticleSystem offers it as one field, settings, and keeps its
  // playback and collision switches beside it, so a new emission value belongs in this chain and a
  // new switch in the component's.
  r.record<ParticleSettings>("ParticleSettings")
      .field("duration", &ParticleSettings::duration)
      .field("looping", &ParticleSettings::looping)
      .field("rate", &ParticleSettings::rate)
      .field("bursts", &ParticleSettings::bursts)
      .field("maxParticles", &ParticleSettings::maxParticles)
      .field("lifetime", &ParticleSettings::lifetime)
      .field("lifetimeVariation", &ParticleSettings::lifetimeVariation)
      .field("startSpeed", &ParticleSettings::startSpeed)
      .field("speedVariation", &ParticleSettings::speedVariation)
      .field("direction", &ParticleSettings::direction)
      .field("spreadAngle", &ParticleSettings::spreadAngle)
      .field("emitRadius", &ParticleSettings::emitRadius)
      .field("gravity", &ParticleSettings::gravity)
      .field("drag", &ParticleSettings::drag)
      .field("startSize", &ParticleSettings::startSize)
      .field("endSize", &ParticleSettings::endSize)
      .field("sizeVariation", &ParticleSettings::sizeVariation)
      .field("startColor", &ParticleSettings::startColor)
      .field("endColor", &ParticleSettings::endColor)
      .field("velocityStretch", &ParticleSettings::velocityStretch)
      .field("space", &ParticleSettings::space)
      .field("blend", &ParticleSettings::blend)
      .field("texture", &ParticleSettings::texture)
      .field("textureFrames", &ParticleSettings::textureFrames)
      .field("frameRate", &ParticleSettings::frameRate);
  // Sun and Fog are nested in SceneLighting but registered under flat names of their own,
  // SunSettings and FogSettings. Searching for the C++ name will not find the text, nor the other
  // way round.
  r.record<SceneLighting::Sun>("SunSettings")
      .field("direction", &SceneLighting::Sun::direction)
      .field("color", &SceneLighting::Sun::color)
      .field("intensity", &SceneLighting::Sun::intensity);
  r.record<SceneLighting::Fog>("FogSettings")
      .field("mode", &SceneLighting::Fog::mode)
      .field("start", &SceneLighting::Fog::start)
      .field("end", &SceneLighting::Fog::end)
      .field("color", &SceneLighting::Fog::color);
}

// Same chains as for records, but through component, which also takes op for methods. The members
// have to be accessible from this free function, since it takes their addresses.
void registerComponents(TypeRegistry& r) {
  r.component<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh)
      .field("model", &MeshRenderer::model)
      .field("material", &MeshRenderer::material)
      .field("detail", &MeshRenderer::detail);
  // The field called "depth" is the member drawOrder, the one field in these chains whose text
  // differs from its member. Look for both when changing either; it is not a distance like
  // nearPlane and farPlane.
  r.component<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("narrowestAspect", &Camera::narrowestAspect)
      .field("nearPlane", &Camera::nearPlane)
      .field("farPlane", &Camera::farPlane)
      .field("clearMode", &Camera::clearMode)
      .field("clearColor", &Camera::clearColor)
      .field("skyTop", &Camera::skyTop)
      .field("skyHorizon", &Camera::skyHorizon)
      .field("skyGround", &Camera::skyGround)
      .field("clouds", &Camera::clouds)
      .field("depth", &Camera::drawOrder)
      .field("viewport", &Camera::viewport)
      .field("layerMask", &Camera::layerMask);
  r.component<Light>("Light")
      .field("kind", &Light::kind)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spotAngle", &Light::spotAngle)
      .field("onlyWhenDark", &Light::onlyWhenDark);
  r.component<BlobShadow>("BlobShadow")
      .field("size", &BlobShadow::size)
      .field("opacity", &BlobShadow::opacity)
      .field("groundHeight", &BlobShadow::groundHeight)
      .field("fadeHeight", &BlobShadow::fadeHeight);
  // op ties a name to a method instead of a data member. The texts start with a capital, "Play"
  // for play, while field names keep the member's own spelling.
  r.component<ParticleSystem>("ParticleSystem")
      .field("settings", &ParticleSystem::settings)
      .field("playOnEnable", &ParticleSystem::playOnEnable)
      .field("collides", &ParticleSystem::collides)
      .field("bounce", &ParticleSystem::bounce)
      .field("bounciness", &ParticleSystem::bounciness)
      .op("Play", &ParticleSystem::play)
      .op("Stop", &ParticleSystem::stop)
      .op("Clear", &ParticleSystem::clear)
      .op("Emit", &ParticleSystem::emit);
}

}  // namespace

// Later calls return at once, so several callers may ask for the types without entering them
// twice. The flag is tested and set without a lock, so calls must not overlap on different
// threads.
void registerRenderTypes() {
  static bool registered = false;
  if (registered) return;
  // Set before the work: if a helper throws, a later call does not start again over a half-filled
  // registry.
  registered = true;
  TypeRegistry& r = TypeRegistry::global();
  registerEnums(r);
  registerRecords(r);
  registerComponents(r);
}

}  // namespace blz
