/*
 * Drives a headless Device through an Engine and checks what it reports: reachability, the notice,
 * log lines and the quit request. Injected key and gamepad events take effect only when a frame
 * runs, so the tests inject first and then call runFrame.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"

namespace blz {
namespace {

struct DeviceTest : ::testing::Test {
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
  }
  Engine engine;
  Input& input = InputSystem::install(engine, /*headless=*/true).input();
  Device& device = Device::install(engine, {.headless = true});
};

TEST_F(DeviceTest, F9TogglesTheInternetAndShowsANoticeForTwoSeconds) {
  device.setReachability(Reachability::CarrierData);
  std::vector<std::string> shown;
  device.setNoticeHandler([&](const std::string& text) { shown.push_back(text); });

  input.injectKey(SDL_SCANCODE_F9, true);
  engine.runFrame();
  EXPECT_EQ(device.reachability(), Reachability::None);
  EXPECT_EQ(device.notice(), "Internet off (F9)");
  // The notice is still up 119 frames after the toggle and gone at the 120th: two seconds at 60
  // frames a second.
  engine.runFrames(119);
  EXPECT_TRUE(device.notice());
  engine.runFrame();
  EXPECT_FALSE(device.notice());

  // The key is still down from the first press, so it has to go up before a second down counts as
  // a press.
  input.injectKey(SDL_SCANCODE_F9, false);
  input.injectKey(SDL_SCANCODE_F9, true);
  engine.runFrame();
  EXPECT_EQ(device.reachability(), Reachability::CarrierData) << "back to how it was on";
  EXPECT_EQ(shown, (std::vector<std::string>{"Internet off (F9)", "Internet on (F9)"}));
}

TEST_F(DeviceTest, OfflineSettingStartsWithoutInternet) {
  Engine other;
  Device& offline = Device::install(other, {.headless = true, .reachability = Reachability::None});
  EXPECT_FALSE(offline.internetReachable());
  // This device never had a connection to go back to, so switching on gives LocalNetwork.
  offline.toggleReachability();
  EXPECT_EQ(offline.reachability(), Reachability::LocalNetwork);
}

TEST_F(DeviceTest, VibrateWithoutARealGamepadWritesOneLine) {
  input.injectGamepadConnected(true);  // a virtual pad has no motor
  engine.runFrame();
  device.vibrate();
  EXPECT_EQ(Log::texts(), (std::vector<std::string>{"Vibrate (no gamepad to rumble)"}));
}

TEST_F(DeviceTest, QuitAsksTheEngineToEnd) {
  device.quit();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(DeviceTest, HeadlessRunsLogLinksInsteadOfOpeningThem) {
  EXPECT_TRUE(device.openLink("https://example.com/privacy-policy.html"));
  EXPECT_TRUE(
      Log::contains("Link not opened in a headless run: "
                    "https://example.com/privacy-policy.html"));
}

}  // namespace
}  // namespace blz
