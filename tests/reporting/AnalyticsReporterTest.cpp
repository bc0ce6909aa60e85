/*
 * Checks what the reporting calls hand to the analytics service: the scene becomes the event's
 * name, and the game or ad event becomes the key of its one parameter. The fixture puts a
 * recording service into an engine, and the tests read the latest record back together with the
 * log. The last test goes through the ReportEvents component, whose operations are invoked by
 * name.
 */
#include "reporting/AnalyticsReporter.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "reporting/ReportEvents.h"
#include "reporting/register_reporting.h"

using namespace game;
using blz::Log;

namespace {

using Parameters = std::map<std::string, std::string>;

class AnalyticsReporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    // The log is shared by all tests, so it is emptied here; otherwise the checks for an empty log
    // or a single warning would see lines from an earlier test.
    Log::clear();
    game::registerReportingTypes();
    engine.setService<blz::AnalyticsService>(&analytics);
  }

  // Needs at least one recorded event, as back() on an empty list is undefined.
  const blz::AnalyticsEvent& last() const { return analytics.recorded().back(); }

  blz::Engine engine;
  blz::AnalyticsService analytics;
};

TEST_F(AnalyticsReporterTest, SendsTheMemberNamesAndOneParameter) {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted,
                                 "=4");
  EXPECT_EQ(last().name, "GamePlay");
  EXPECT_EQ(last().parameters, (Parameters{{"LevelCompleted", "=4"}}));
  EXPECT_TRUE(Log::contains("Initialize on Startup"));

  AnalyticsReporter::EventReportAds(analyticsScenes::GamePlay, analyticsAdsEvents::Interstitial,
                                    "Level_Failed");
  EXPECT_EQ(last().parameters, (Parameters{{"Interstitial", "Level_Failed"}}));
}

TEST_F(AnalyticsReporterTest, TheParameterlessFormSendsNoneAndLogsNothing) {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::TimeOver);
  EXPECT_EQ(last().name, "GamePlay");
  EXPECT_EQ(last().parameters, (Parameters{{"TimeOver", "None"}}));
  // Holds only while registering the types in SetUp logs nothing either, since that runs after the
  // log is cleared.
  EXPECT_TRUE(Log::texts().empty());
}

TEST_F(AnalyticsReporterTest, TheStartUpSettingOffIsLoggedAndTheReportStillGoes) {
  analytics.setInitializeOnStartup(false);
  AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::QuitedGame, "x");
  EXPECT_TRUE(Log::contains("Not Initialize on Startup"));
  // The setting changes the logged line only; the event is recorded all the same.
  EXPECT_EQ(analytics.recorded().size(), 1u);
}

TEST_F(AnalyticsReporterTest, WithoutAServiceReportsAreDroppedAndThatIsLoggedOnce) {
  // The static calls name no engine, so the test counts on this second one, which has no analytics
  // service, taking the place of the fixture's.
  blz::Engine bare;
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::TimeOver);
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::TimeOver);
  int warnings = 0;
  // Each comparison adds 0 or 1, so two dropped reports must still give a total of 1.
  for (const auto& line : Log::lines()) warnings += line.level == blz::LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
}

TEST_F(AnalyticsReporterTest, ReportEventsSendsItsLevelNumberAsPlainText) {
  auto& reporter = engine.createObject("Reporter").addComponent<ReportEvents>();
  struct Case {
    const char* operation;
    const char* event;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"PlayClicked", "MainMenu", "PlayButtonClicked", "None"},
      {"PauseClicked", "GamePlay", "PauseClicked", "7"},
      {"ResumeClicked", "GamePlay", "ResumedFromPause", "7"},
      {"Levelfailed", "GamePlay", "LevelFailed", "7"},
      {"LevelCleared", "GamePlay", "LevelCompleted", "7"},
      {"GameplayStarted", "GamePlay", "GamePlayStartWithLevel", "7"},
      {"GameQuited", "GamePlay", "QuitedGame", "7"},
  };
  // Has to come first: it passes in the 7 that the later operations report without being given a
  // number again. PlayClicked is the exception and sends "None".
  ASSERT_TRUE(reporter.invoke("LevelClicked", 7));
  EXPECT_EQ(last().name, "LevelsSelection");
  EXPECT_EQ(last().parameters, (Parameters{{"LevelsSelected", "7"}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    ASSERT_TRUE(reporter.invoke(c.operation));
    EXPECT_EQ(last().name, c.event);
    EXPECT_EQ(last().parameters, (Parameters{{c.key, c.value}}));
  }
}

}  // namespace
