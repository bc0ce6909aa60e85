/*
 * Fills the global type registry with the texts that stand for the presentation enums, records and
 * components, and for their fields and operations. registerPresentationTypes fetches the registry
 * once and passes it through five helpers: one for the enums and four for groups of components,
 * two of which also add a record. The helpers keep no state; the registry is all they share. Each
 * text is written by hand beside a member pointer or enumerator, so renaming a C++ member leaves
 * the registered text as it was, and a new member stays unregistered until it gets an entry here.
 */
#include "presentation/register_presentation.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/AnimationScript.h"
#include "presentation/AutoActive.h"
#include "presentation/AutoDestroy.h"
#include "presentation/AutoTimeScale.h"
#include "presentation/BannerClearance.h"
#include "presentation/ColorBlinker.h"
#include "presentation/Destroy.h"
#include "presentation/DrawGizmos.h"
#include "presentation/EffectsContainer.h"
#include "presentation/Emission.h"
#include "presentation/FadeInFadeOut.h"
#include "presentation/FogController.h"
#include "presentation/GizmoObjects.h"
#include "presentation/MaterialAlpha.h"
#include "presentation/MeshSize.h"
#include "presentation/OffsetMaterial.h"
#include "presentation/RandomTexture.h"
#include "presentation/SafeAreaDetection.h"
#include "presentation/SafeAreaPanel.h"
#include "presentation/SeparatorAttribute.h"
#include "presentation/SetActiveStatus.h"
#include "presentation/SetActiveStatusMultiObj.h"
#include "presentation/SetAlpha.h"
#include "presentation/Testing.h"
#include "presentation/UI_SlideIn.h"
#include "presentation/flasher.h"

namespace game {
namespace {

// Each enum is passed as hand-written pairs of text and enumerator. A new enumerator needs its own
// pair here, and the compiler does not report one that is left out.
void registerEnums(blz::TypeRegistry& r) {
  r.enumeration<FadeType>("FadeType",
                          {{"FadeIn", FadeType::FadeIn}, {"FadeOut", FadeType::FadeOut}});
  r.enumeration<SkinType>("SkinType", {{"MeshRenderer", SkinType::MeshRenderer},
                                       {"SkinMeshRenderer", SkinType::SkinMeshRenderer}});
  r.enumeration<ExtraMeshes>("ExtraMeshes", {{"NotUseable", ExtraMeshes::NotUseable},
                                             {"HaveExtraMeshes", ExtraMeshes::HaveExtraMeshes}});
  // Status, ActiveStatus and ObjActiveStatus have the same two members, but they are separate C++
  // types, so each needs its own registration.
  r.enumeration<Status>("Status", {{"Active", Status::Active}, {"DeActive", Status::DeActive}});
  r.enumeration<ActiveStatus>(
      "ActiveStatus", {{"Active", ActiveStatus::Active}, {"DeActive", ActiveStatus::DeActive}});
  r.enumeration<ObjActiveStatus>("ObjActiveStatus", {{"Active", ObjActiveStatus::Active},
                                                     {"DeActive", ObjActiveStatus::DeActive}});
  r.enumeration<EnvironmentType>("EnvironmentType", {{"City", EnvironmentType::City},
                                                     {"Desert", EnvironmentType::Desert},
                                                     {"Subway", EnvironmentType::Subway},
                                                     {"Beach", EnvironmentType::Beach}});
  // The texts copy the enumerators' spelling exactly, so skinMesh starts with a small letter and
  // Mesh with a capital.
  r.enumeration<MeshType>("MeshType", {{"skinMesh", MeshType::skinMesh}, {"Mesh", MeshType::Mesh}});
  using Slide = UI_SlideIn::SlideType;
  // The enum is nested in UI_SlideIn but registered under its bare name, so a SlideType in another
  // class would need a different text to be told apart.
  r.enumeration<Slide>("SlideType", {{"FromBottom", Slide::FromBottom},
                                     {"FromTop", Slide::FromTop},
                                     {"FromLeft", Slide::FromLeft},
                                     {"FromRight", Slide::FromRight}});
  using Shape = GizmoObjects::Shape;
  r.enumeration<Shape>("Shape", {{"Cube", Shape::Cube}, {"Sphare", Shape::Sphare}});
}

void registerFades(blz::TypeRegistry& r) {
  // CustomMeshes is registered as a record, not a component, and ahead of SetAlpha, which has a
  // customMeshes field.
  r.record<CustomMeshes>("CustomMeshes").field("CustomMesh", &CustomMeshes::CustomMesh);
  r.component<SetAlpha>("SetAlpha")
      .field("fadeType", &SetAlpha::fadeType)
      .field("skinType", &SetAlpha::skinType)
      .field("extraMeshes", &SetAlpha::extraMeshes)
      .field("customMeshes", &SetAlpha::customMeshes)
      .field("Color_RunTime", &SetAlpha::Color_RunTime)
      .field("Offset", &SetAlpha::Offset);
  r.component<MaterialAlpha>("MaterialAlpha");
  // The operation texts differ from the method names: "fadeOut" runs StartFadeOut and "fadeIn"
  // runs StartFadeIn. A search for the method name alone misses uses of the text.
  r.component<FadeInFadeOut>("FadeInFadeOut")
      .field("fadeImg", &FadeInFadeOut::fadeImg)
      .op("fadeOut", &FadeInFadeOut::StartFadeOut)
      .op("fadeIn", &FadeInFadeOut::StartFadeIn);
  r.component<UI_SlideIn>("UI_SlideIn")
      .field("slideType", &UI_SlideIn::slideType)
      .field("smooth", &UI_SlideIn::smooth)
      .op("OpenWindow", &UI_SlideIn::OpenWindow)
      .op("CloseWindow", &UI_SlideIn::CloseWindow);
}

void registerTimers(blz::TypeRegistry& r) {
  // The three switches differ in the target they expose: AutoActive has TargetObj,
  // SetActiveStatusMultiObj has Obj, and SetActiveStatus lists no target field.
  r.component<AutoActive>("AutoActive")
      .field("activeStatus", &AutoActive::activeStatus)
      .field("TargetObj", &AutoActive::TargetObj)
      .field("Delay", &AutoActive::Delay);
  r.component<SetActiveStatus>("SetActiveStatus")
      .field("activeStatus", &SetActiveStatus::activeStatus)
      .field("Delay", &SetActiveStatus::Delay);
  r.component<SetActiveStatusMultiObj>("SetActiveStatusMultiObj")
      .field("activeStatus", &SetActiveStatusMultiObj::activeStatus)
      .field("Delay", &SetActiveStatusMultiObj::Delay)
      .field("Obj", &SetActiveStatusMultiObj::Obj);
  // With neither fields nor operations listed, the registration offers nothing to set or call on
  // AutoDestroy.
  r.component<AutoDestroy>("AutoDestroy");
  r.component<Destroy>("Destroy").op("Dest", &Destroy::Dest);
  r.component<AutoTimeScale>("AutoTimeScale").field("TimeScale", &AutoTimeScale::TimeScale);
  r.component<Testing>("Testing");
}

void registerEffects(blz::TypeRegistry& r) {
  // onEnvSelect is the one operation here; the other entries are data members. Taking their
  // addresses compiles only while they are accessible from this function, Env_ included.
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
  // Both operations are registered whatever meshType holds; no choice between them is made here.
  r.component<Emission>("Emission")
      .field("meshType", &Emission::meshType)
      .field("MaterialNum", &Emission::MaterialNum)
      .op("OnMeshEmission", &Emission::OnMeshEmission)
      .op("OnSkinEmission", &Emission::OnSkinEmission);
  r.component<ColorBlinker>("ColorBlinker")
      .field("FadeDuration", &ColorBlinker::FadeDuration)
      .field("Color1", &ColorBlinker::Color1)
      .field("Color2", &ColorBlinker::Color2);
  // Exposes two colours as ColorBlinker does, but as col1 and col2 instead of Color1 and Color2,
  // so field names written for one do not fit the other.
  r.component<flasher>("flasher")
      .field("speed", &flasher::speed)
      .field("col1", &flasher::col1)
      .field("col2", &flasher::col2);
  r.component<OffsetMaterial>("OffsetMaterial");
  r.component<RandomTexture>("RandomTexture").field("textures", &RandomTexture::textures);
  // The fields are chained calls on what component() returns, so a new one goes before the closing
  // semicolon.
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
  // DropedEffect is spelled as the member is. Changing only the text would still compile, yet it
  // would change the registered name.
  r.component<EffectsContainer>("EffectsContainer")
      .field("DropedEffect", &EffectsContainer::DropedEffect)
      .field("ConfettiEffect", &EffectsContainer::ConfettiEffect);
}

void registerMarkersAndSafeArea(blz::TypeRegistry& r) {
  r.record<SeparatorAttribute>("SeparatorAttribute").field("title", &SeparatorAttribute::title);
  r.component<GizmoObjects>("GizmoObjects")
      .field("GColor", &GizmoObjects::GColor)
      .field("GSize", &GizmoObjects::GSize)
      .field("shape", &GizmoObjects::shape);
  r.component<DrawGizmos>("DrawGizmos")
      .field("Clr", &DrawGizmos::Clr)
      .field("Radius", &DrawGizmos::Radius);
  // The reference may stay empty: MeshSize::drawMarkers returns early when it yields no mesh.
  r.component<MeshSize>("MeshSize").field("meshFilter", &MeshSize::meshFilter);
  r.component<SafeAreaDetection>("SafeAreaDetection");
  // Registered by name alone, since the panel's one data member, fitted_, is private state that it
  // works out for itself.
  r.component<SafeAreaPanel>("SafeAreaPanel");
  r.component<BannerClearance>("BannerClearance")
      .field("gap", &BannerClearance::gap)
      .field("stepWholeBanner", &BannerClearance::stepWholeBanner);
}

}  // namespace

void registerPresentationTypes() {
  // Held by reference, as in the helpers' parameters, so that every entry lands in the one global
  // registry.
  auto& registry = blz::TypeRegistry::global();
  // Enums go first, so that each is already registered when a component with a field of its type
  // follows.
  registerEnums(registry);
  registerFades(registry);
  registerTimers(registry);
  registerEffects(registry);
  registerMarkersAndSafeArea(registry);
}

}  // namespace game
