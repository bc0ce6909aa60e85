/*
 * Runs the overlay in a headless engine and checks that one tap of its key brings it up with its
 * text, and that the next tap hides the same object.
 */
#include <gtest/gtest.h>

#include "app/EngineOverlay.h"
#include "app/GameServices.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace {

TEST(EngineOverlayTest, F3ShowsTheSceneAndHidesAgain) {
  blz::Log::setEcho(false);
  blz::Engine engine;
  blz::GameServices services(
      engine,
      {.headless = true, .offline = false, .dataDir = std::nullopt, .adsMode = std::nullopt});
  engine.addSystem(std::make_unique<blz::EngineOverlay>());
  auto& input = engine.service<blz::Input>();
  // Press and release get a frame each, so the second tap arrives as a new press and not as a key
  // still held from the first.
  auto tapF3 = [&] {
    input.injectKey(SDL_SCANCODE_F3, true);
    engine.runFrame();
    input.injectKey(SDL_SCANCODE_F3, false);
    engine.runFrame();
  };
  tapF3();
  blz::SceneObject* overlay = engine.find("EngineOverlay");
  ASSERT_NE(overlay, nullptr);
  auto* text = overlay->findInSubtree<blz::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text().find("draw calls"), std::string::npos) << text->text();
  EXPECT_TRUE(overlay->keptAcrossLoads());
  tapF3();
  EXPECT_FALSE(overlay->activeFlag());
}

}  // namespace
