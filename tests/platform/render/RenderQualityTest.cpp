/*
 * Checks the conversions round the quality setting: from text, from a stored number, to the next
 * level, and to the scale the scene is drawn at. Text or numbers that match no level give an empty
 * optional, leaving the fallback to the caller.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/render/RenderQuality.h"
#include "platform/render/SceneTarget.h"

using blz::RenderQuality;
using blz::RenderQualityNames;

namespace {

TEST(RenderQualityTest, NamesReadInAnyCaseAndNothingElse) {
  EXPECT_EQ(RenderQualityNames::parse("low"), RenderQuality::Low);
  EXPECT_EQ(RenderQualityNames::parse("Medium"), RenderQuality::Medium);
  EXPECT_EQ(RenderQualityNames::parse("HIGH"), RenderQuality::High);
  // Only whole names count: "hi" is not completed to high, and the trailing space in "low " is not
  // trimmed.
  for (const char* wrong : {"", "ultra", "hi", "low "})
    EXPECT_EQ(RenderQualityNames::parse(wrong), std::nullopt) << wrong;
}

TEST(RenderQualityTest, StoredNumbersOutsideTheThreeAreNoChoice) {
  EXPECT_EQ(RenderQualityNames::fromStored(0), RenderQuality::Low);
  EXPECT_EQ(RenderQualityNames::fromStored(2), RenderQuality::High);
  // The nearest numbers on either side of the valid 0 to 2.
  EXPECT_EQ(RenderQualityNames::fromStored(-1), std::nullopt);
  EXPECT_EQ(RenderQualityNames::fromStored(3), std::nullopt);
}

TEST(RenderQualityTest, StepsRoundAndSharpensTheSceneOnASoftwareRenderer) {
  EXPECT_EQ(RenderQualityNames::next(RenderQuality::Low), RenderQuality::Medium);
  // High wraps round to Low, so repeated steps visit all three levels.
  EXPECT_EQ(RenderQualityNames::next(RenderQuality::High), RenderQuality::Low);
  const float software = blz::SceneTarget::kSoftwareScale;
  EXPECT_FLOAT_EQ(blz::SceneTarget::qualityScale(RenderQuality::Low, software), software);
  EXPECT_FLOAT_EQ(blz::SceneTarget::qualityScale(RenderQuality::Medium, software), 0.75f);
  EXPECT_FLOAT_EQ(blz::SceneTarget::qualityScale(RenderQuality::High, software), 1);
  // Given full scale, even Low keeps it.
  EXPECT_FLOAT_EQ(blz::SceneTarget::qualityScale(RenderQuality::Low, 1), 1);
}

}  // namespace
