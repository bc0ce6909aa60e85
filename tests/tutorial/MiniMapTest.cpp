#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "missions/MissionRig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiLayoutPass.h"
#include "tutorial/MiniMap.h"

namespace game::testing {
namespace {

// The map's truck marker is the UI's Arrow shape, whose tip is the middle of its right edge.
// Where that tip points on screen, from the marker's centre, for the truck's heading.
glm::vec2 markerPointsTo(float headingDegrees) {
  MissionRig rig;
  rig.truck->setRotation(glm::angleAxis(glm::radians(headingDegrees), glm::vec3(0, 1, 0)));
  auto& panel = rig.object("Map");
  panel.addComponent<blz::Canvas>();
  auto& marker = rig.object("Truck", true, &panel);
  auto& rect = marker.addComponent<blz::RectLayout>();
  rect.setAnchors({0, 0}, {0, 0});
  rect.size = {22, 22};
  marker.addComponent<blz::Image>().shape = blz::ImageShape::Arrow;
  panel.addComponent<MiniMap>().marker = &marker;
  rig.engine.runFrames(2);

  const blz::UiLayoutPass layout(rig.engine);
  const blz::PlacedElement* placed = layout.find(marker);
  const blz::UiPixelRect r = placed->rect;
  const glm::vec2 tip = placed->toScreenPoint({r.x + r.width, r.y + r.height / 2});
  return glm::normalize(tip - placed->screenCenter());
}

TEST(MiniMap, TheTrucksMarkerPointsWhereTheTruckHeadsWithNorthUp) {
  struct Case {
    float heading;
    glm::vec2 onScreen;  // y grows downwards
    const char* facing;
  };
  for (const Case& c : {Case{0, {0, -1}, "north"}, Case{90, {-1, 0}, "west (turned left)"},
                        Case{-90, {1, 0}, "east"}, Case{180, {0, 1}, "south"}}) {
    const glm::vec2 to = markerPointsTo(c.heading);
    EXPECT_NEAR(to.x, c.onScreen.x, 1e-3) << c.facing;
    EXPECT_NEAR(to.y, c.onScreen.y, 1e-3) << c.facing;
  }
}

}  // namespace
}  // namespace game::testing
