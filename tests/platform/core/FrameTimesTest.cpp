// The frame-time histogram: percentiles to a tenth of a millisecond, the worst kept exactly,
// frames beyond its range counted in its last step.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/FrameTimes.h"

namespace blz {
namespace {

TEST(FrameTimesTest, PercentilesComeFromTheFramesAdded) {
  FrameTimes times;
  EXPECT_EQ(times.medianMs(), 0) << "no frames yet";
  for (int i = 1; i <= 100; ++i) times.add(i);  // 1 ms .. 100 ms
  EXPECT_EQ(times.count(), 100u);
  EXPECT_NEAR(times.medianMs(), 50, 0.11);
  EXPECT_NEAR(times.percentileMs(0.9), 90, 0.11);
  EXPECT_NEAR(times.percentileMs(0.99), 99, 0.11);
  EXPECT_EQ(times.worstMs(), 100);
  const std::string json = times.json();
  for (const char* field : {"{\"count\": 100, ", "\"median_ms\": 50.", "\"p90_ms\": 90.",
                            "\"p99_ms\": 99.", "\"worst_ms\": 100.0}"})
    EXPECT_NE(json.find(field), std::string::npos) << json;
}

TEST(FrameTimesTest, AStallBeyondTheRangeIsTheWorstAndNeverLost) {
  FrameTimes times;
  for (int i = 0; i < 99; ++i) times.add(4.2);
  times.add(1234.5);
  EXPECT_NEAR(times.medianMs(), 4.3, 1e-9);
  EXPECT_EQ(times.worstMs(), 1234.5);
  EXPECT_EQ(times.percentileMs(1), 1234.5) << "the last frame is the stall";
  times.add(-1);  // a clock step backwards counts as an instant frame
  EXPECT_EQ(times.count(), 101u);
}

}  // namespace
}  // namespace blz
