#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/CameraView.h"
#include "platform/render/ShadowMap.h"

namespace {

using blz::ShadowMap;

// A driving camera a few metres up, looking along -z and a little down.
blz::CameraView cameraAt(glm::vec3 position) {
  const glm::mat4 view = glm::lookAt(position, position + glm::vec3(0, -0.3f, -1), {0, 1, 0});
  return blz::CameraView::fromMatrices(view, glm::perspective(1.0f, 16 / 9.0f, 0.3f, 1000.0f));
}

glm::vec3 inMap(const ShadowMap::Frame& frame, glm::vec3 world) {
  const glm::vec4 clip = frame.viewProjection * glm::vec4(world, 1);
  return glm::vec3(clip) / clip.w;
}

bool inside(glm::vec3 ndc) {
  return std::abs(ndc.x) <= 1 && std::abs(ndc.y) <= 1 && std::abs(ndc.z) <= 1;
}

TEST(ShadowMapTest, TheMapCoversTheGroundAheadOfTheCameraAndItsCasters) {
  const glm::vec3 sun = glm::normalize(glm::vec3(0.35f, 1, 0.45f));
  const ShadowMap::Frame frame = ShadowMap::frameFor(cameraAt({100, 6, 50}), sun, 1024);
  EXPECT_TRUE(inside(inMap(frame, {100, 0, 40})));        // the truck ahead of the camera
  EXPECT_TRUE(inside(inMap(frame, {100, 0, 20})));        // the road beyond it
  EXPECT_TRUE(inside(inMap(frame, {95, 34, 30})));        // the top of a tall building there
  EXPECT_FALSE(inside(inMap(frame, {100, 0, -60})));      // far down the road
  EXPECT_FALSE(inside(inMap(frame, {100, 0, 50 + 60})));  // well behind the camera
  EXPECT_TRUE(frame.view.seesSphere({100, 0, 40}, 1));
  EXPECT_FALSE(frame.view.seesSphere({300, 0, 40}, 1));
  EXPECT_NEAR(frame.texelSize, 2 * ShadowMap::kHalfSize / 1024, 1e-4f);
}

// The square moves by whole texels: a point of the world keeps its place inside its texel while
// the camera creeps along, so the shadows' edges stand still.
TEST(ShadowMapTest, TheMapMovesInWholeTexels) {
  const glm::vec3 sun = glm::normalize(glm::vec3(-0.35f, 1, 0.45f));
  const int resolution = 1024;
  const glm::vec3 point(12.3f, 0, -40.7f);
  const auto texel = [&](float along) {
    const ShadowMap::Frame frame = ShadowMap::frameFor(cameraAt({along, 5, 0}), sun, resolution);
    return glm::vec2(inMap(frame, point)) * (resolution / 2.0f);
  };
  const glm::vec2 first = texel(0);
  for (float along : {0.013f, 0.29f, 1.7f, 5.55f}) {
    const glm::vec2 later = texel(along);
    const glm::vec2 phase = later - first - glm::round(later - first);
    EXPECT_NEAR(phase.x, 0, 0.01f) << along;
    EXPECT_NEAR(phase.y, 0, 0.01f) << along;
  }
}

TEST(ShadowMapTest, LowDrawsNoShadowMapAndHighTheSharpest) {
  EXPECT_EQ(ShadowMap::resolutionFor(blz::RenderQuality::Low), 0);
  EXPECT_GT(ShadowMap::resolutionFor(blz::RenderQuality::High),
            ShadowMap::resolutionFor(blz::RenderQuality::Medium));
}

}  // namespace
