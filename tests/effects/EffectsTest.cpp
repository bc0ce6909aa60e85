/*
 * Runs the visual-effect components in a small simulated engine and checks the numbers they leave
 * behind. A case builds its own TestRun, puts an effect on an object, lets frames or seconds pass,
 * then reads the material, light, text, transform or scene fog that the effect wrote. Expected
 * values are worked out from the game clock, which moves on 1/60 s a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/PreferenceKeys.h"
#include "effects/AnimationScript.h"
#include "effects/ColorBlinker.h"
#include "effects/Emission.h"
#include "effects/FogController.h"
#include "effects/OffsetMaterial.h"
#include "effects/flasher.h"
#include "effects/register_effects.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "support/TestRun.h"

namespace {

// Operations called by name (delayed calls, messages) need the registered types.
const bool registered = (game::registerEffectsTypes(), true);

// The order of the variants matters: Subway is expected to switch on index 2 of Env_ and Beach
// index 3. They start inactive, so one found active after a frame was switched on by the
// controller.
struct Environments {
  support::TestRun rig{{.input = true, .render = true}};
  game::FogController* fog = nullptr;
  blz::SoundSource* music = nullptr;
  std::vector<blz::SceneObject*> variants;
  Environments() {
    auto& level = rig.engine.createObject("Level");
    for (const char* name : {"City", "Desert", "Subway", "Beach"}) {
      variants.push_back(&rig.engine.createObject(name, &level));
      variants.back()->setActive(false);
    }
    music = &rig.engine.createObject("Music").addComponent<blz::SoundSource>();
    fog = &level.addComponent<game::FogController>();
    fog->BGM = blz::Ref<blz::SoundSource>(music);
    fog->SuggestedBgm = support::TestRun::silence("tunnel_drone", 30);
    fog->fogStartDistance = 10;
    fog->fogEndDistance = 90;
    fog->fogColor = {0.1f, 0.1f, 0.12f, 1};
    for (auto* v : variants) fog->Env_.emplace_back(v);
  }
};

TEST(FogControllerTest, SubwayShowsOnlyTheThirdVariantWithItsFogAndStopsMusicWhenOff) {
  Environments e;
  e.rig.prefs().writeInt(game::keys::kMusic, 0);
  e.fog->environment = game::EnvironmentType::Subway;
  // Started by hand, so the silence checked below has to come from the controller stopping the
  // source.
  e.music->play();
  e.rig.engine.runFrame();
  EXPECT_EQ(std::vector<bool>({e.variants[0]->activeFlag(), e.variants[1]->activeFlag(),
                               e.variants[2]->activeFlag(), e.variants[3]->activeFlag()}),
            std::vector<bool>({false, false, true, false}));
  const auto& fog = e.rig.render().lighting().fog;
  EXPECT_EQ(fog.mode, blz::FogMode::Linear);
  EXPECT_EQ(fog.start, 10);
  EXPECT_EQ(fog.end, 90);
  EXPECT_EQ(e.music->clip.name, "tunnel_drone");
  EXPECT_FALSE(e.music->isPlaying());
}

TEST(FogControllerTest, MusicOnPlaysAndAnOddSettingLeavesTheSourceAlone) {
  for (const int setting : {1, 7}) {
    Environments e;
    e.rig.prefs().writeInt(game::keys::kMusic, setting);
    e.fog->environment = game::EnvironmentType::Beach;
    e.rig.engine.runFrame();
    EXPECT_TRUE(e.variants[3]->activeFlag());
    EXPECT_EQ(e.music->isPlaying(), setting == 1) << setting;
  }
}

blz::MeshRenderer& lamp(support::TestRun& rig) {
  return rig.engine.createObject("Lamp").addComponent<blz::MeshRenderer>();
}

TEST(ColorBlinkerTest, SweepsGreyToWhiteAndBackInStraightLines) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& mesh = lamp(rig);
  mesh.object().addComponent<game::ColorBlinker>();
  // Runs frames until the clock reaches the given time, so calls must come in ascending order. The
  // 1e-9 keeps rounding in the summed frame times from costing an extra frame.
  const auto colourAt = [&](double clock) {
    while (rig.engine.time().gameClock() < clock - 1e-9) rig.engine.runFrame();
    return mesh.material.color;
  };
  EXPECT_NEAR(colourAt(1.0 / 60).r, 0.5 + 0.5 / 60, 1e-3) << "grey at the start";
  // One sweep takes 1 s over a range of 0.5, so half a second gives 0.5 + 0.5 * 0.5 = 0.75; at 2 s
  // it is back at 0.5.
  EXPECT_NEAR(colourAt(0.5).r, 0.75, 0.01) << "half way along a straight line";
  EXPECT_NEAR(colourAt(1.0).r, 1.0, 0.01);
  EXPECT_NEAR(colourAt(2.0).r, 0.5, 0.02);
  EXPECT_NEAR(colourAt(3.0).r, 1.0, 0.03);
  EXPECT_EQ(mesh.material.color.r, mesh.material.color.b) << "a grey all along";
}

TEST(FlasherTest, ALightAndATextOnOneObjectBothFollowThePingPong) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& beacon = rig.engine.createObject("Beacon");
  auto& light = beacon.addComponent<blz::Light>();
  auto& text = beacon.addComponent<blz::Text>();
  auto& flash = beacon.addComponent<game::flasher>();
  flash.speed = 2;
  flash.col1 = {0, 0, 0, 1};
  flash.col2 = {1, 1, 1, 1};
  rig.engine.runFor(0.25);  // clock × speed = 0.5
  // The light follows twice the ping-pong value (0.5 gives 1, 1 gives 2), while the text blends
  // from col1 to col2 by the value itself.
  EXPECT_NEAR(light.intensity, 1, 0.05);
  EXPECT_NEAR(text.color.r, 0.5, 0.03);
  rig.engine.runFor(0.25);  // 1: the top of the swing
  EXPECT_NEAR(light.intensity, 2, 0.1);
  EXPECT_NEAR(text.color.g, 1, 0.05);
}

TEST(EmissionTest, GlowsOnTheSecondsFromAPingPongOfTheClock) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& mesh = lamp(rig);
  auto& glow = mesh.object().addComponent<game::Emission>();
  EXPECT_NEAR(game::Emission::glowAt(0.1), 0.3f, 1e-5);
  EXPECT_NEAR(game::Emission::glowAt(0.5), 1.0f, 1e-5);
  // The clock folds back after 1 s: 1.9 becomes 2 - 1.9 = 0.1, hence the same glow as at 0.1.
  EXPECT_NEAR(game::Emission::glowAt(1.9), 0.3f, 1e-5);
  rig.engine.runFor(0.9);
  EXPECT_EQ(mesh.material.emission.r, 0) << "the first sample comes 1 s after the first frame";
  rig.engine.runFor(0.2);
  // At 1.1 s the glow still matches clock 1 + 1/60, the frame of the first sample: a sample is
  // held, not refreshed every frame.
  const float first = mesh.material.emission.r;
  EXPECT_NEAR(first, game::Emission::glowAt(1.0 + 1.0 / 60), 1e-3);
  glow.MaterialNum = 3;
}

TEST(OffsetMaterialTest, ScrollsByAFixedStepPerPhysicsStep) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& mesh = lamp(rig);
  auto& scroll = mesh.object().addComponent<game::OffsetMaterial>();
  rig.engine.runFor(1);
  // One second holds 50 physics steps; two steps of slack allow for steps and frames not lining
  // up.
  EXPECT_NEAR(mesh.material.offset.x, 50 * game::OffsetMaterial::kStep,
              2 * game::OffsetMaterial::kStep);
  EXPECT_EQ(mesh.material.offset.x, scroll.offset());
  EXPECT_EQ(mesh.material.offset.y, 0);
}

TEST(AnimationScriptTest, BobbingStaysWithinOnePhaseOfItsStartAndNeverDrifts) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& coin = rig.engine.createObject("Coin");
  coin.setPosition({0, 1, 0});
  auto& motion = coin.addComponent<game::AnimationScript>();
  motion.isFloating = true;
  motion.floatSpeed = 0.01f;
  motion.floatRate = 1;
  float highest = 1, lowest = 1;
  // A phase travels about 50 steps of 0.01, or 0.5. Twenty seconds make some 20 phases, so an
  // error of even one step a phase, all in one direction, would add up to 0.2 and break the limits
  // below.
  for (int i = 0; i < 60 * 20; ++i) {
    rig.engine.runFrame();
    highest = std::max(highest, coin.position().y);
    lowest = std::min(lowest, coin.position().y);
  }
  const float phase = 0.01f * 51;  // the timer reaches 1 s on the 50th or 51st step
  EXPECT_NEAR(highest, 1 + 0.5, 0.02) << "one phase's travel above";
  EXPECT_NEAR(lowest, 1 - 0.5, 0.02) << "and one below";
  EXPECT_LE(highest - 1, phase);
  EXPECT_LE(1 - lowest, phase);
}

TEST(AnimationScriptTest, SwitchedOffItDoesNothingWhateverTheOtherFlags) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& coin = rig.engine.createObject("Coin");
  auto& motion = coin.addComponent<game::AnimationScript>();
  motion.isAnimated = false;
  motion.isRotating = motion.isFloating = motion.isScaling = true;
  rig.engine.runFor(2);
  EXPECT_EQ(coin.position(), glm::vec3(0));
  EXPECT_EQ(coin.scaleInParent(), glm::vec3(1));
  EXPECT_EQ(coin.localRotation(), glm::quat(1, 0, 0, 0));

  // The flag is read while running, not just at the start, and the two idle seconds must not
  // count: 90 degrees here, not 270.
  motion.isAnimated = true;
  motion.isFloating = motion.isScaling = false;
  rig.engine.runFor(1);
  EXPECT_NEAR(blz::wrapAngle(coin.localAngles().y), 90, 2) << "90 degrees a second";
}

}  // namespace
