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

using blz::SceneObject;

// A 200-pixel map at a pixel a metre whose top-left corner is the world point (-200, -200),
// as the level screens lay it out.
struct MapRig {
  MapRig() {
    auto& canvas = rig.object("HUD");
    canvas.addComponent<blz::Canvas>();
    panel = &rig.object("Map", true, &canvas);
    topLeft(*panel, {0, 0}, {200, 200});
    marker = &piece("Truck", {100, 100}, {22, 22});
    marker->addComponent<blz::Image>().shape = blz::ImageShape::Arrow;
    map = &panel->addComponent<MiniMap>();
    map->marker = marker;
    map->originX = map->originZ = -200;
    map->pixelsPerMetre = 1;
    map->edgeInset = 22;
  }
  static blz::RectLayout& topLeft(SceneObject& object, glm::vec2 at, glm::vec2 size) {
    auto& rect = object.addComponent<blz::RectLayout>();
    rect.setAnchors({0, 0}, {0, 0});
    rect.pivot = {0.5f, 0.5f};
    rect.pivotOffset = at;
    rect.size = size;
    return rect;
  }
  // A piece of the map centred on the map point of the world point (x, z).
  SceneObject& piece(const char* name, glm::vec2 world, glm::vec2 size) {
    SceneObject& object = rig.object(name, true, panel);
    topLeft(object, world + glm::vec2(200), size);
    return object;
  }
  SceneObject& incident(const char* name, glm::vec2 world) {
    SceneObject& mark = piece(name, world, {22, 22});
    SceneObject& pointer = rig.object("Pointer", true, &mark);
    topLeft(pointer, {0, 0}, {12, 14}).setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    pointer.setScaleInParent(glm::vec3(0, 0, 1));
    map->marks.push_back(&mark);
    return mark;
  }
  static glm::vec2 at(SceneObject& piece) {
    return piece.component<blz::RectLayout>()->pivotOffset;
  }
  static bool shown(SceneObject& piece) { return piece.scaleInParent().x > 0; }

  MissionRig rig;
  SceneObject* panel;
  SceneObject* marker;
  MiniMap* map;
};

// The map's truck marker is the UI's Arrow shape, whose tip is the middle of its right edge.
// Where that tip points on screen, from the marker's centre, for the truck's heading.
glm::vec2 markerPointsTo(float headingDegrees) {
  MapRig map;
  map.rig.truck->setRotation(glm::angleAxis(glm::radians(headingDegrees), glm::vec3(0, 1, 0)));
  map.rig.engine.runFrames(2);

  const blz::UiLayoutPass layout(map.rig.engine);
  const blz::PlacedElement* placed = layout.find(*map.marker);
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

// The truck stays in the middle and the city slides under it: roads are cut at the panel's
// edge, and an incident beyond the edge sits on it with its pointer showing the way.
TEST(MiniMap, TheMapFollowsTheTruckAndKeepsAFarIncidentOnItsEdge) {
  MapRig map;
  map.rig.truck->setPosition({40, 0, 10});
  SceneObject& longRoad = map.piece("LongRoad", {0, 0}, {400, 12});
  SceneObject& farRoad = map.piece("FarRoad", {0, -300}, {180, 12});
  map.map->roads = {&longRoad, &farRoad};
  SceneObject& near = map.incident("Near", {90, 10});
  SceneObject& far = map.incident("Far", {40, -400});
  map.rig.engine.runFrames(2);

  EXPECT_EQ(MapRig::at(*map.marker), glm::vec2(100, 100));
  EXPECT_EQ(MapRig::at(near), glm::vec2(150, 100));
  EXPECT_FALSE(MapRig::shown(*near.findChild("Pointer")));
  EXPECT_EQ(MapRig::at(far), glm::vec2(100, 22));  // straight north, on the top edge
  SceneObject& pointer = *far.findChild("Pointer");
  EXPECT_TRUE(MapRig::shown(pointer));
  const glm::vec3 tip = pointer.localRotation() * glm::vec3(1, 0, 0);
  EXPECT_NEAR(tip.y, 1, 1e-4);  // anticlockwise a quarter turn: up the screen
  EXPECT_LT(MapRig::at(pointer).y, 0);

  const auto& road = *longRoad.component<blz::RectLayout>();
  EXPECT_EQ(road.size, glm::vec2(196, 12));  // cut 2 pixels inside the panel's edges
  EXPECT_EQ(road.pivotOffset, glm::vec2(100, 90));
  EXPECT_FALSE(MapRig::shown(farRoad));

  map.rig.truck->setPosition({40, 0, -380});  // driven up to it
  map.rig.engine.runFrame();
  EXPECT_EQ(MapRig::at(far), glm::vec2(100, 80));
  EXPECT_FALSE(MapRig::shown(pointer));
  EXPECT_TRUE(MapRig::shown(farRoad));
}

}  // namespace
}  // namespace game::testing
