/*
 * Checks the editor-style markers, the canvas they draw on, and the panels that keep the HUD
 * inside a display's safe area. Marker tests build an object, let its component draw into a
 * MarkerCanvas and measure the recorded shapes through their matrices. Safe-area tests place a
 * simulated cutout in the engine as a service, run frames so that the components react, and
 * compare anchors or laid-out pixel rectangles with the cutout's own figures. The separator test
 * stands apart: it only reads the field list that a registered type reports.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_access.hpp>

#include "markers/DrawGizmos.h"
#include "markers/GizmoObjects.h"
#include "markers/MeshSize.h"
#include "markers/SeparatorAttribute.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MarkerCanvas.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DisplayCutout.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiLayoutPass.h"
#include "safearea/SafeAreaDetection.h"
#include "safearea/SafeAreaPanel.h"
#include "support/TestRun.h"

namespace {

// The world size along each axis of a canvas shape: the lengths of its matrix's axes.
glm::vec3 extent(const blz::MarkerCanvas::Shape& s) {
  // Columns 0 to 2 hold the scaled axes, so their lengths give the size whatever the rotation;
  // column 3 is the position and is used separately below.
  return {glm::length(glm::vec3(s.model[0])), glm::length(glm::vec3(s.model[1])),
          glm::length(glm::vec3(s.model[2]))};
}

// Whoever misspells a field in a scene file is told the type's fields, grouped as the
// separators group them; an untitled separator ends a group.
TEST(SeparatorAttributeTest, GroupsTheFieldsAfterItUnderItsTitle) {
  struct Hose {
    int length = 0;
    float pressure = 0;
    bool coiled = false;
    int couplings = 0;
  };
  // The registry is global and outlives this test, so the type is recorded under a name of its
  // own.
  blz::TypeRegistry::global()
      .record<Hose>("SeparatedHose")
      .field("length", &Hose::length)
      .heading(game::SeparatorAttribute("Water"))
      .field("pressure", &Hose::pressure)
      .field("coiled", &Hose::coiled)
      .heading(game::SeparatorAttribute())
      .field("couplings", &Hose::couplings);
  EXPECT_EQ(blz::TypeRegistry::global().find("SeparatedHose")->fieldList(),
            "its fields: length; Water: pressure, coiled; couplings");
}

TEST(GizmoObjectsTest, TheCubeIsGSizeSquaredAcrossBesideAHalfUnitRay) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& marker = rig.engine.createObject("Spawn");
  marker.setPosition({3, 0, 4});
  auto& gizmo = marker.addComponent<game::GizmoObjects>();
  struct Case {
    float size;
    int shape;
    std::size_t shapes;
    float across;
  };
  // For shape 0 the size across is GSize squared: 2 gives 4 and 0.5 gives 0.25. For shape 1 that
  // square is a radius, so 2 gives 8. Shape 7 matches no enumerator used here and draws the ray
  // alone.
  for (const Case& c : {Case{1, 0, 2, 1}, Case{2, 0, 2, 4}, Case{0.5f, 0, 2, 0.25f},
                        Case{2, 1, 2, 8}, Case{1, 7, 1, 0}}) {
    gizmo.GSize = c.size;
    gizmo.shape = static_cast<game::GizmoObjects::Shape>(c.shape);
    blz::MarkerCanvas canvas;
    gizmo.drawMarkers(canvas);
    ASSERT_EQ(canvas.shapes().size(), c.shapes) << c.size << " " << c.shape;
    EXPECT_NEAR(extent(canvas.shapes()[0]).z, 0.5f, 1e-5) << "the forward ray";
    // With only the ray recorded there is no second shape to index.
    if (c.shapes < 2) continue;
    // Sphare: the unit sphere has diameter 1, so a radius of GSize squared is 2 GSize² across.
    EXPECT_NEAR(extent(canvas.shapes()[1]).x, c.across, 1e-5) << c.size << " " << c.shape;
    EXPECT_EQ(glm::vec3(canvas.shapes()[1].model[3]), marker.position());
  }
}

TEST(DrawGizmosTest, ASphereOfItsRadiusAtTheObject) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& marker = rig.engine.createObject("Hydrant");
  // A scale of 5 would turn the sphere's expected diameter of 2 × 1.5 = 3 into 15 if the marker
  // inherited it.
  marker.setScaleInParent({5, 5, 5});
  auto& gizmo = marker.addComponent<game::DrawGizmos>();
  gizmo.Radius = 1.5f;
  blz::MarkerCanvas canvas;
  gizmo.drawMarkers(canvas);
  ASSERT_EQ(canvas.shapes().size(), 1u);
  EXPECT_EQ(canvas.shapes()[0].shape, blz::PrimitiveShape::Sphere);
  EXPECT_NEAR(extent(canvas.shapes()[0]).y, 3, 1e-5) << "no scale of the object's";
}

TEST(MeshSizeTest, OutlinesTheBoxItsMeshFillsInTheWorld) {
  support::TestRun rig{{.input = true, .render = true}};
  auto& holder = rig.engine.createObject("Marking");
  auto& size = holder.addComponent<game::MeshSize>();
  blz::MarkerCanvas canvas;
  size.drawMarkers(canvas);
  EXPECT_TRUE(canvas.shapes().empty()) << "no mesh named, nothing drawn";

  auto& floor = rig.engine.createObject("Floor", &holder);
  // Only the parent is moved, so the outline lands on the floor object only if its world position
  // is used.
  holder.setPosition({10, 0, -4});
  floor.setScaleInParent({16, 0.5f, 5.6f});
  auto& mesh = floor.addComponent<blz::MeshRenderer>();
  size.meshFilter = mesh;
  struct Case {
    blz::PrimitiveShape shape;
    glm::vec3 across;
  };
  // Each shape fills its scale differently: the capsule is two units tall before scaling, so 0.5
  // gives a height of 1, while the plane has no height at all.
  for (const Case& c : {Case{blz::PrimitiveShape::Box, {16, 0.5f, 5.6f}},
                        Case{blz::PrimitiveShape::Capsule, {16, 1, 5.6f}},
                        Case{blz::PrimitiveShape::Plane, {16, 0, 5.6f}}}) {
    mesh.mesh = c.shape;
    // The same canvas serves each case, so the previous outline is removed before the edges are
    // counted.
    canvas.clear();
    size.drawMarkers(canvas);
    // A box has twelve edges; without height the four upright ones vanish, which leaves eight.
    ASSERT_EQ(canvas.shapes().size(), c.across.y > 0 ? 12u : 8u) << "a flat box has no sides";
    // An edge's centre lies on the box's faces across it: the farthest from the centre on each
    // axis is half the box.
    glm::vec3 half(0);
    // For the 16 × 0.5 × 5.6 box, an upright edge is centred 8 and 2.8 from the middle and a top
    // edge 0.25 above it. The maximum on each axis is therefore (8, 0.25, 2.8), and doubling it
    // gives the full size.
    for (const auto& edge : canvas.shapes())
      half = glm::max(half, glm::abs(glm::vec3(edge.model[3]) - floor.position()));
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(2 * half[axis], c.across[axis], 1e-4) << static_cast<int>(c.shape) << " " << axis;
  }
}

TEST(MarkerCanvasTest, PaintersRunOnlyWhileTheViewIsShown) {
  support::TestRun rig{{.input = true, .render = true}};
  blz::MarkerCanvas canvas;
  int runs = 0;
  canvas.addPainter([&](blz::Engine&, blz::MarkerCanvas& c) {
    ++runs;
    c.wireBox(glm::mat4(1), {1, 0, 0, 1});
  });
  // A new canvas starts hidden, so this paint must not call the painter.
  canvas.paint(rig.engine);
  EXPECT_EQ(runs, 0);
  canvas.setVisible(true);
  canvas.paint(rig.engine);
  EXPECT_EQ(canvas.shapes().size(), 12u) << "a box's twelve edges";
  canvas.setVisible(false);
  // Painting while hidden still drops the shapes of the last visible paint, so no stale outline
  // remains, and the run count stays at 1.
  canvas.paint(rig.engine);
  EXPECT_TRUE(canvas.shapes().empty());
  EXPECT_EQ(runs, 1);
}

TEST(SafeAreaPanelTest, KeepsThePanelClearOfASimulatedNotchAndFollowsAResize) {
  support::TestRun rig{{.input = true, .render = true}};
  blz::DisplayCutout cutout;
  rig.engine.setService<blz::DisplayCutout>(&cutout);
  rig.engine.screen() = {1560, 720};
  auto& canvas = rig.engine.createObject("HUD");
  canvas.addComponent<blz::Canvas>();
  canvas.addComponent<game::SafeAreaDetection>();
  auto& panel = rig.engine.createObject("Safe", &canvas);
  auto& rect = panel.addComponent<blz::RectLayout>();
  // Anchors are fractions of the parent, so (0,0) to (1,1) stretches the panel over the whole
  // canvas until the safe area narrows it.
  rect.setAnchors({0, 0}, {1, 1});
  panel.addComponent<game::SafeAreaPanel>();
  rig.engine.runFrames(2);
  EXPECT_EQ(rect.anchorLow, glm::vec2(0, 0)) << "no cutout: the whole screen";
  EXPECT_EQ(rect.anchorHigh, glm::vec2(1, 1));

  cutout.simulated = true;
  rig.engine.runFrames(2);
  const float notch = cutout.notchDepth(rig.engine.screen());
  // Multiplying an anchor by the screen width turns it back into pixels, comparable with the notch
  // depth.
  EXPECT_GE(rect.anchorLow.x * 1560, notch);
  // The right side gives up at least the notch depth as well, although the notch is on one side
  // only.
  EXPECT_LE(rect.anchorHigh.x * 1560, 1560 - notch) << "the layout stays centred";
  // Vertical anchors grow downwards, so a high anchor below 1 leaves a strip free at the bottom.
  EXPECT_LT(rect.anchorHigh.y, 1) << "clear of the home bar";
  // rfind with position 0 can match only at the start, so this tests that the latest info line
  // begins with the prefix.
  EXPECT_EQ(support::TestRun::lines(blz::LogLevel::Info).back().rfind("Safe area: ", 0), 0u);

  // Only the screen size changes here; the panel has to notice it and work out its anchors again.
  rig.engine.screen() = {1280, 960};
  rig.engine.runFrames(2);
  EXPECT_GE(rect.anchorLow.x * 1280, cutout.notchDepth(rig.engine.screen()));
}

// On the canvas itself (a HUD of corner-anchored counters and buttons): the canvas's children
// are laid out in the safe area, so a button pinned to the left edge moves clear of the notch
// and one pinned to the bottom right clear of the home bar; a dialog's dim still covers the
// whole screen while its card stays in the safe area.
TEST(SafeAreaPanelTest, OnACanvasLaysItsChildrenOutInTheSafeAreaAndDimsCoverTheScreen) {
  support::TestRun rig{{.input = true, .render = true}};
  blz::DisplayCutout cutout;
  cutout.simulated = true;
  rig.engine.setService<blz::DisplayCutout>(&cutout);
  rig.engine.screen() = {1560, 720};
  auto& canvas = rig.engine.createObject("HUD");
  canvas.addComponent<blz::Canvas>();
  canvas.addComponent<game::SafeAreaDetection>();
  canvas.addComponent<game::SafeAreaPanel>();
  auto pinned = [&](const char* name, glm::vec2 corner) -> blz::SceneObject& {
    auto& button = rig.engine.createObject(name, &canvas);
    auto& rect = button.addComponent<blz::RectLayout>();
    rect.setAnchors(corner, corner);
    // With the pivot equal to the anchor, the button's own corner or edge sits on the anchor
    // point, so its rectangle can be compared directly with the safe area's border.
    rect.pivot = corner;
    rect.size = {60, 60};
    return button;
  };
  auto& left = pinned("Map", {0, 0.5f});
  auto& corner = pinned("Go", {1, 1});
  auto& dim = rig.engine.createObject("Dialog", &canvas);
  auto& dimRect = dim.addComponent<blz::RectLayout>();
  dimRect.setAnchors({0, 0}, {1, 1});
  // With stretched anchors the size adds to the anchored span, so zero makes the dim exactly as
  // large as its parent area.
  dimRect.size = {0, 0};
  // This flag lets the dim ignore the safe area that its siblings are laid out in.
  dimRect.coverScreen = true;
  auto& card = rig.engine.createObject("Card", &dim);
  auto& cardRect = card.addComponent<blz::RectLayout>();
  // The card is a child of the full-screen dim, yet its top-left anchor must resolve to the safe
  // area's corner and not to the screen's.
  cardRect.setAnchors({0, 0}, {0, 0});
  cardRect.pivot = {0, 0};
  rig.engine.runFrames(2);

  const blz::UiLayoutPass layout(rig.engine);
  // The vector holds x, y, width and height, so the right edge is x + z. The bottom is compared
  // with w alone, which matches while the safe area starts at y = 0.
  const glm::vec4 safe = cutout.safeArea(rig.engine.screen());
  const blz::UiPixelRect map = layout.find(left)->rect;
  const blz::UiPixelRect go = layout.find(corner)->rect;
  EXPECT_FLOAT_EQ(map.x, safe.x) << "clear of the notch";
  EXPECT_FLOAT_EQ(go.x + go.width, safe.x + safe.z);
  EXPECT_FLOAT_EQ(go.y + go.height, safe.w) << "clear of the home bar";

  const blz::UiPixelRect dimmed = layout.find(dim)->rect;
  EXPECT_EQ(glm::vec4(dimmed.x, dimmed.y, dimmed.width, dimmed.height), glm::vec4(0, 0, 1560, 720));
  const blz::UiPixelRect inside = layout.find(card)->rect;
  EXPECT_FLOAT_EQ(inside.x, safe.x) << "the card stays clear of the notch";
  EXPECT_FLOAT_EQ(inside.y, safe.y);
}

}  // namespace
