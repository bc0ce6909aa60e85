/*
 * Checks fades of model parts and of a screen image, and panels that slide in from the screen's
 * edge. The tests build small objects in an engine of their own, run it for a set time or number
 * of frames, then read back the alpha, the active flag or the panel's offset. Model fades are read
 * from the material of each child's renderer. Slides are compared with positions worked out from a
 * 1280x720 canvas.
 */
#include <gtest/gtest.h>

#include "fades/FadeInFadeOut.h"
#include "fades/MaterialAlpha.h"
#include "fades/SetAlpha.h"
#include "fades/UI_SlideIn.h"
#include "fades/register_fades.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "support/TestRun.h"

namespace {

// Operations called by name (delayed calls, messages) need the registered types.
const bool registered = (game::registerFadesTypes(), true);

// A model of three parts, one renderer on each child, as SetAlpha expects.
blz::SceneObject& threePartModel(blz::Engine& engine) {
  auto& model = engine.createObject("Ghost");
  for (const char* part : {"Body", "Head", "Arm"})
    engine.createObject(part, &model).addComponent<blz::MeshRenderer>();
  return model;
}

// Parts are numbered in the order they were created: 0 is Body, 1 Head and 2 Arm. The part must
// have a renderer, as the pointer is used unchecked.
float alphaOf(blz::SceneObject& model, std::size_t part) {
  return model.child(part).component<blz::MeshRenderer>()->material.color.a;
}

TEST(SetAlphaTest, FadesInOverFiveSecondsThenHoldsAndFadesOutFromTheSceneValue) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& model = threePartModel(rig.engine);
  auto& fade = model.addComponent<game::SetAlpha>();
  // Alpha starts at 0 and rises by 0.2 a second, giving 0.5 after 2.5 s. The green of 0.5 is there
  // to show later that the fade leaves the colour itself alone.
  fade.Color_RunTime = {1, 0.5f, 0, 0};
  rig.engine.runFor(2.5);
  EXPECT_NEAR(alphaOf(model, 2), 0.5, 0.01);
  // Now 5.1 s in, just past the end. The last step may carry alpha slightly over 1, so the test
  // asks for at least 1 and then for a value that no longer changes.
  rig.engine.runFor(2.6);
  EXPECT_GE(alphaOf(model, 0), 1);
  const float settled = alphaOf(model, 1);
  rig.engine.runFor(1);
  EXPECT_EQ(alphaOf(model, 1), settled) << "it stays once past its target";
  EXPECT_EQ(model.child(0).component<blz::MeshRenderer>()->material.color.g, 0.5f);

  auto& other = threePartModel(rig.engine);
  auto& out = other.addComponent<game::SetAlpha>();
  out.fadeType = game::FadeType::FadeOut;
  out.Offset = 0.5f;
  // At the same pace of 0.2 a second, going from 0.5 to zero takes 2.5 s, so this ends just after
  // it. The second bound allows a small overshoot below zero but not a fade that keeps running.
  rig.engine.runFor(2.55);
  EXPECT_LE(alphaOf(other, 0), 0.0f);
  EXPECT_GT(alphaOf(other, 0), -0.01f);
}

TEST(SetAlphaTest, APausedGameFreezesTheFadeAndTheClockTiedAlpha) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& model = threePartModel(rig.engine);
  model.addComponent<game::SetAlpha>();
  auto& ghost = threePartModel(rig.engine);
  ghost.addComponent<game::MaterialAlpha>();
  rig.engine.runFor(1);
  const float fade = alphaOf(model, 0), clockTied = alphaOf(ghost, 0);
  // This alpha is half the clock's seconds, so 1 s gives 0.5.
  EXPECT_NEAR(clockTied, 0.5, 0.02);
  rig.engine.time().setScale(0);
  // Frames still run at time scale zero, but they add no game time, so both alphas must match
  // exactly and not just closely.
  rig.engine.runFrames(120);
  EXPECT_EQ(alphaOf(model, 0), fade);
  EXPECT_EQ(alphaOf(ghost, 0), clockTied);
}

TEST(MaterialAlphaTest, AModelCreatedAfterTwoSecondsIsOpaqueAtOnce) {
  support::TestRun rig{{.input = true, .render = true}};
  rig.engine.runFor(2.5);
  auto& ghost = threePartModel(rig.engine);
  ghost.addComponent<game::MaterialAlpha>();
  rig.engine.runFrame();
  // The clock, not the model's age, decides: 2.5 s / 2 = 1.25, already past opaque on the model's
  // first frame.
  EXPECT_GE(alphaOf(ghost, 0), 1);
}

TEST(FadeInFadeOutTest, ARunEndsHiddenAndReadyToRunAgainTheSameWay) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& image = rig.engine.createObject("Flash");
  image.addComponent<blz::Image>().color = {0, 0, 0, 0};
  // Hidden beforehand, so the active flag checked right after the call proves that the run itself
  // switched the image on.
  image.setActive(false);
  auto& fader = rig.engine.createObject("Fader").addComponent<game::FadeInFadeOut>();
  fader.fadeImg = blz::Ref<blz::SceneObject>(image);
  // The second pass fails if the first leaves a counter or flag behind. Within a run the checks
  // fall at 2.1 s (opaque), 3.1 s (still held) and 5.3 s (hidden again).
  for (int run = 0; run < 2; ++run) {
    fader.object().callOperation("fadeOut");
    EXPECT_TRUE(image.activeFlag());
    rig.engine.runFor(2.1);
    EXPECT_GE(image.component<blz::Image>()->color.a, 1) << "opaque after ten steps";
    rig.engine.runFor(1.0);
    EXPECT_TRUE(image.activeFlag()) << "held";
    rig.engine.runFor(2.2);
    EXPECT_FALSE(image.activeFlag()) << "run " << run;
    EXPECT_EQ(fader.tranparancy, 0);
    EXPECT_EQ(fader.tranparancy1, 1);
  }
}

// A panel at rest 100 units right of the middle of a 1280x720 canvas.
struct SlidingPanel {
  // The rig must stay the first member: the references below are initialised from its engine, in
  // the order they are declared.
  support::TestRun rig{{.input = true, .render = true}};
  blz::SceneObject& canvas = rig.engine.createObject("Canvas");
  blz::SceneObject& panel = rig.engine.createObject("Panel", &canvas);
  blz::RectLayout& rect = panel.addComponent<blz::RectLayout>();
  game::UI_SlideIn* slide = nullptr;
  SlidingPanel(game::UI_SlideIn::SlideType type, float smooth) {
    canvas.addComponent<blz::Canvas>();
    rect.pivotOffset = {100, 0};
    // The slide begins when the panel is switched on, so the panel is off while the type and
    // smoothness are set. Its rest offset is already in place by then.
    panel.setActive(false);
    slide = &panel.addComponent<game::UI_SlideIn>();
    slide->slideType = type;
    slide->smooth = smooth;
  }
};

TEST(UI_SlideInTest, EntersFromOneScreenAwayCoveringHalfTheGapEachFrameAtSmoothHalf) {
  using S = game::UI_SlideIn::SlideType;
  SlidingPanel s(S::FromBottom, 0.5f);
  s.panel.setActive(true);
  EXPECT_EQ(s.rect.pivotOffset, glm::vec2(100, 720)) << "below the screen (y grows down)";
  // Each frame covers the smooth fraction of what is left: 720 to 360, then 360 to 180.
  s.rig.engine.runFrame();
  EXPECT_NEAR(s.rect.pivotOffset.y, 360, 1e-3);
  s.rig.engine.runFrame();
  EXPECT_NEAR(s.rect.pivotOffset.y, 180, 1e-3);

  // Switched off mid-slide and on again: one further screen from where it stood.
  s.panel.setActive(false);
  s.panel.setActive(true);
  EXPECT_NEAR(s.rect.pivotOffset.y, 180 + 720, 1e-3);
}

TEST(UI_SlideInTest, SmoothZeroStaysAwayOneArrivesAtOnceAndCloseMovesOnlyVerticalRests) {
  using S = game::UI_SlideIn::SlideType;
  struct Case {
    S type;
    float smooth;
    glm::vec2 afterOneFrame;
  };
  // Smooth 0 leaves the panel at its start, 100 - 1280 = -1180. Smooth 2 must act like 1: taken
  // literally, it would carry a start of 1380 past the rest of 100, to 1380 - 2 * 1280 = -1180.
  for (const Case& c : {Case{S::FromLeft, 0, {100 - 1280, 0}}, Case{S::FromTop, 1, {100, 0}},
                        Case{S::FromRight, 2, {100, 0}}}) {
    SlidingPanel s(c.type, c.smooth);
    s.panel.setActive(true);
    s.rig.engine.runFrame();
    EXPECT_EQ(s.rect.pivotOffset, c.afterOneFrame);
  }
  SlidingPanel left(S::FromLeft, 1);
  left.panel.setActive(true);
  left.slide->CloseWindow();
  left.rig.engine.runFrame();
  EXPECT_EQ(left.rect.pivotOffset, glm::vec2(100, 0)) << "horizontal panels animate only x";
  SlidingPanel up(S::FromBottom, 1);
  up.panel.setActive(true);
  // Closing sets a new target instead of hiding the panel. With smooth 1 a single frame reaches
  // it, at -1.25 * 720 = -900.
  up.slide->CloseWindow();
  up.rig.engine.runFrame();
  EXPECT_EQ(up.rect.pivotOffset, glm::vec2(100, -900)) << "off the top: 1.25 screens up";
}

}  // namespace
