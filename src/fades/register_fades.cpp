/*
 * Publishes the fade and sliding-panel types to the global type registry under text names.
 * Enumerations and the CustomMeshes record go in first, then the components. Values that the
 * components work out for themselves while running are left out.
 */
#include "fades/register_fades.h"

#include "fades/FadeEnums.h"
#include "fades/FadeInFadeOut.h"
#include "fades/MaterialAlpha.h"
#include "fades/SetAlpha.h"
#include "fades/UI_SlideIn.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void registerFadesTypes() {
  auto& r = blz::TypeRegistry::global();
  r.enumeration<FadeType>("FadeType",
                          {{"FadeIn", FadeType::FadeIn}, {"FadeOut", FadeType::FadeOut}});
  r.enumeration<SkinType>("SkinType", {{"MeshRenderer", SkinType::MeshRenderer},
                                       {"SkinMeshRenderer", SkinType::SkinMeshRenderer}});
  r.enumeration<ExtraMeshes>("ExtraMeshes", {{"NotUseable", ExtraMeshes::NotUseable},
                                             {"HaveExtraMeshes", ExtraMeshes::HaveExtraMeshes}});
  using Slide = UI_SlideIn::SlideType;
  r.enumeration<Slide>("SlideType", {{"FromBottom", Slide::FromBottom},
                                     {"FromTop", Slide::FromTop},
                                     {"FromLeft", Slide::FromLeft},
                                     {"FromRight", Slide::FromRight}});
  // CustomMeshMaterials is not published because SetAlpha refills it from the renderer's model.
  r.record<CustomMeshes>("CustomMeshes").field("CustomMesh", &CustomMeshes::CustomMesh);
  // Offset sets the starting transparency: onFrame copies it over the alpha of Color_RunTime. The
  // two renderer lists are omitted, as onFirstFrame collects them.
  r.component<SetAlpha>("SetAlpha")
      .field("fadeType", &SetAlpha::fadeType)
      .field("skinType", &SetAlpha::skinType)
      .field("extraMeshes", &SetAlpha::extraMeshes)
      .field("customMeshes", &SetAlpha::customMeshes)
      .field("Color_RunTime", &SetAlpha::Color_RunTime)
      .field("Offset", &SetAlpha::Offset);
  r.component<MaterialAlpha>("MaterialAlpha");
  // The ops are bound to the Start methods, not to the routines whose names they carry: those
  // return a blz::Routine, which has to be handed to startRoutine.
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

}  // namespace game
