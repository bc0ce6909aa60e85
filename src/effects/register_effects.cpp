/*
 * Fills the global type registry with two enums and the effect components, tying string names to
 * C++ types, data members and methods. Each component call opens a chain in which field binds a
 * public member and op a public method. Private run-time state, such as timers and renderers found
 * on the first frame, has no entry. The function has to run before anything looks these names up.
 */
#include "effects/register_effects.h"

#include "effects/AnimationScript.h"
#include "effects/ColorBlinker.h"
#include "effects/EffectEnums.h"
#include "effects/EffectsContainer.h"
#include "effects/Emission.h"
#include "effects/FogController.h"
#include "effects/OffsetMaterial.h"
#include "effects/QualityChoice.h"
#include "effects/RandomTexture.h"
#include "effects/SirenTones.h"
#include "effects/SoundCaptions.h"
#include "effects/WaterSplash.h"
#include "effects/flasher.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void registerEffectsTypes() {
  auto& r = blz::TypeRegistry::global();
  // The enumerators' values also index FogController's Env_, so a new environment needs an
  // enumerator, a pair here and a slot in that list.
  r.enumeration<EnvironmentType>("EnvironmentType", {{"City", EnvironmentType::City},
                                                     {"Desert", EnvironmentType::Desert},
                                                     {"Subway", EnvironmentType::Subway},
                                                     {"Beach", EnvironmentType::Beach}});
  r.enumeration<MeshType>("MeshType", {{"skinMesh", MeshType::skinMesh}, {"Mesh", MeshType::Mesh}});
  // FogController reads these fields on its first frame; after that, only a call to onEnvSelect
  // reads environment and Env_ again.
  r.component<FogController>("FogController")
      .field("BGM", &FogController::BGM)
      .field("SuggestedBgm", &FogController::SuggestedBgm)
      .field("fogStartDistance", &FogController::fogStartDistance)
      .field("fogEndDistance", &FogController::fogEndDistance)
      .field("fogColor", &FogController::fogColor)
      .field("environment", &FogController::environment)
      .field("Env_", &FogController::Env_)
      .field("ambient", &FogController::ambient)
      .field("skyTop", &FogController::skyTop)
      .field("skyHorizon", &FogController::skyHorizon)
      .field("skyGround", &FogController::skyGround)
      .op("onEnvSelect", &FogController::onEnvSelect);
  // The op names are the same strings that Emission passes to callRepeating, so a rename has to be
  // made in both places.
  r.component<Emission>("Emission")
      .field("meshType", &Emission::meshType)
      .field("MaterialNum", &Emission::MaterialNum)
      .op("OnMeshEmission", &Emission::OnMeshEmission)
      .op("OnSkinEmission", &Emission::OnSkinEmission);
  // The two colours are copied on the first frame, while FadeDuration is read every frame and can
  // be changed during play.
  r.component<ColorBlinker>("ColorBlinker")
      .field("FadeDuration", &ColorBlinker::FadeDuration)
      .field("Color1", &ColorBlinker::Color1)
      .field("Color2", &ColorBlinker::Color2);
  r.component<flasher>("flasher")
      .field("speed", &flasher::speed)
      .field("col1", &flasher::col1)
      .field("col2", &flasher::col2);
  // No fields: the step is a constant and the renderer is looked up on the first frame.
  r.component<OffsetMaterial>("OffsetMaterial");
  r.component<QualityChoice>("QualityChoice")
      .field("label", &QualityChoice::label)
      .field("capitals", &QualityChoice::capitals)
      .op("NextQuality", &QualityChoice::NextQuality);
  // Only the member Show is an op; the static say is for C++ callers.
  r.component<SoundCaptions>("SoundCaptions")
      .field("strip", &SoundCaptions::strip)
      .field("label", &SoundCaptions::label)
      .field("seconds", &SoundCaptions::seconds)
      .op("Show", &SoundCaptions::Show);
  // toneNames runs parallel to tones by index; a tone without a name is captioned by its number,
  // counted from 1.
  r.component<SirenTones>("SirenTones")
      .field("siren", &SirenTones::siren)
      .field("tones", &SirenTones::tones)
      .field("toneNames", &SirenTones::toneNames)
      .op("NextTone", &SirenTones::NextTone);
  // An arcSegments of zero or less means no landing is found, so the splash does not start.
  r.component<WaterSplash>("WaterSplash")
      .field("jet", &WaterSplash::jet)
      .field("splash", &WaterSplash::splash)
      .field("arcSegments", &WaterSplash::arcSegments);
  r.component<RandomTexture>("RandomTexture").field("textures", &RandomTexture::textures);
  // isAnimated starts true but the three motion switches start false, so a motion has to be turned
  // on by its own field.
  r.component<AnimationScript>("AnimationScript")
      .field("isAnimated", &AnimationScript::isAnimated)
      .field("isRotating", &AnimationScript::isRotating)
      .field("rotationAngle", &AnimationScript::rotationAngle)
      .field("rotationSpeed", &AnimationScript::rotationSpeed)
      .field("isFloating", &AnimationScript::isFloating)
      .field("floatSpeed", &AnimationScript::floatSpeed)
      .field("floatRate", &AnimationScript::floatRate)
      .field("isScaling", &AnimationScript::isScaling)
      .field("startScale", &AnimationScript::startScale)
      .field("endScale", &AnimationScript::endScale)
      .field("scaleSpeed", &AnimationScript::scaleSpeed)
      .field("scaleRate", &AnimationScript::scaleRate);
  r.component<EffectsContainer>("EffectsContainer")
      .field("DropedEffect", &EffectsContainer::DropedEffect)
      .field("ConfettiEffect", &EffectsContainer::ConfettiEffect);
}

}  // namespace game
