/*
 * Checks which local lights are picked for a camera at the origin, and in what order. Each test
 * fills a list of raw pointers to lights the engine's objects hold, then compares the names of the
 * chosen ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "platform/render/LocalLights.h"

namespace {

using blz::Light;
using blz::LightKind;

class LocalLightsTest : public ::testing::Test {
 protected:
  Light& add(const std::string& name, LightKind kind, glm::vec3 position, float range,
             bool onlyWhenDark = false) {
    auto& light = engine.createObject(name).addComponent<Light>();
    light.kind = kind;
    light.range = range;
    light.onlyWhenDark = onlyWhenDark;
    light.object().setPosition(position);
    lights.push_back(&light);
    return light;
  }
  std::vector<std::string> chosen(bool dark, std::size_t most) {
    std::vector<std::string> names;
    // Names are kept in the order returned, so the comparisons check ranking as well as
    // membership.
    for (const Light* l : blz::LocalLights::choose(lights, {0, 0, 0}, dark, most))
      names.push_back(l->object().name());
    return names;
  }

  blz::Engine engine;
  std::vector<Light*> lights;
};

TEST_F(LocalLightsTest, SpotsGoFirstThenTheLightsReachingNearestAndHeadlightsOnlyInTheDark) {
  add("Sun", LightKind::Directional, {0, 0, 0}, 10);
  add("FarLamp", LightKind::Point, {60, 0, 0}, 45);          // reach 15 m away
  add("Beacon", LightKind::Point, {4, 0, 0}, 14);            // the camera inside it by 10 m
  add("CeilingStrip", LightKind::Point, {0, 20, 0}, 45);     // by 25 m
  add("Headlight", LightKind::Spot, {0, 1, -12}, 30, true);  // farther than all but one
  using Names = std::vector<std::string>;
  // Ranked by distance minus range: CeilingStrip 20 - 45 = -25, Beacon 4 - 14 = -10, FarLamp 60 -
  // 45 = 15. Headlight, at about 12 - 30 = -18, would come second but leads as a spot.
  EXPECT_EQ(chosen(true, 4), (Names{"Headlight", "CeilingStrip", "Beacon", "FarLamp"}));
  EXPECT_EQ(chosen(true, 2), (Names{"Headlight", "CeilingStrip"}));
  // The freed place stays empty: the directional Sun never fills it.
  EXPECT_EQ(chosen(false, 4), (Names{"CeilingStrip", "Beacon", "FarLamp"}));
  EXPECT_TRUE(chosen(false, 0).empty());
}

}  // namespace
