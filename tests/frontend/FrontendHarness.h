#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "camera/register_camera.h"
#include "controls/register_controls.h"
#include "effects/register_effects.h"
#include "fades/register_fades.h"
#include "frontend/register_frontend.h"
#include "markers/register_markers.h"
#include "monetisation/register_monetisation.h"
#include "platform/anim/register_anim.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/register_audio.h"
#include "platform/physics/register_physics.h"
#include "platform/ui/register_ui.h"
#include "reporting/register_reporting.h"
#include "safearea/register_safearea.h"
#include "support/TestRun.h"
#include "timing/register_timing.h"

// The front end's test run (tests/<folder>/fixtures/content), with headless input for the back
// key. Restarting the program is a new harness on the same preferences.
class FrontendHarness : public support::TestRun {
 public:
  explicit FrontendHarness(std::shared_ptr<blz::PreferenceStore> store = nullptr,
                           const std::string& folder = "frontend")
      : TestRun({.content = folder, .prefs = std::move(store), .input = true}) {
    blz::registerUiTypes();
    blz::registerAudioTypes();
    blz::registerAnimTypes();
    game::registerReportingTypes();
    game::registerMonetisationTypes();
    game::registerFrontendTypes();
    // The garage bay's trucks turn when dragged: a collider and the drag-to-rotate control.
    blz::registerPhysicsTypes();
    game::registerCameraTypes();
    game::registerControlsTypes();
    // The menu's canvas keeps its buttons clear of a phone's notch.
    game::registerTimingTypes();
    game::registerFadesTypes();
    game::registerEffectsTypes();
    game::registerMarkersTypes();
    game::registerSafeAreaTypes();
  }

  // Holds the back key (Escape) down for one frame.
  void pressBack() {
    input().injectKey(SDL_SCANCODE_ESCAPE, true);
    engine.runFrame();
    input().injectKey(SDL_SCANCODE_ESCAPE, false);
    engine.runFrame();
  }
};
