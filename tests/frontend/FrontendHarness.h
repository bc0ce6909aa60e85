#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "camera/CameraTypes.h"
#include "frontend/FrontendTypes.h"
#include "monetisation/MonetisationTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/ui/UiTypes.h"
#include "presentation/PresentationTypes.h"
#include "support/TestRun.h"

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
    game::registerMonetisationTypes();
    game::registerFrontendTypes();
    // The garage bay's trucks turn when dragged: a collider and the drag-to-rotate control.
    blz::registerPhysicsTypes();
    game::registerCameraTypes();
    // The menu's canvas keeps its buttons clear of a phone's notch.
    game::registerPresentationTypes();
  }

  // Holds the back key (Escape) down for one frame.
  void pressBack() {
    input().injectKey(SDL_SCANCODE_ESCAPE, true);
    engine.runFrame();
    input().injectKey(SDL_SCANCODE_ESCAPE, false);
    engine.runFrame();
  }
  blz::Input& input() { return engine.service<blz::Input>(); }
};
