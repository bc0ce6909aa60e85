/*
 * Checks the translation between recorded JSON lines and SDL events in both directions. Good lines
 * are decoded and encoded again, and the result must equal the starting line, so a field lost or
 * changed on either side shows up. Bad lines must make decode throw a RecordingError whose text
 * points at the field at fault.
 */
#include "platform/replay/InputEventCodec.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input/Gamepads.h"

namespace blz {
namespace {

using nlohmann::json;

// Every kind of event the game reacts to comes back from its line as the same event.
TEST(InputEventCodecTest, EveryRecordedKindReadsBackTheSame) {
  const json lines[] = {
      {{"type", "button"}, {"down", true}, {"button", 1}, {"x", 640}, {"y", -3}},
      {{"type", "motion"}, {"x", 12}, {"y", 700}},
      {{"type", "wheel"}, {"y", -1.5}},
      {{"type", "finger"}, {"phase", "motion"}, {"id", 4}, {"x", 0.25}, {"y", 0.75}},
      {{"type", "key"}, {"down", false}, {"scancode", SDL_SCANCODE_ESCAPE}, {"repeat", false}},
      {{"type", "pad"}, {"connected", true}},
      {{"type", "padbutton"}, {"down", true}, {"button", SDL_CONTROLLER_BUTTON_B}},
      {{"type", "padaxis"}, {"axis", SDL_CONTROLLER_AXIS_LEFTX}, {"value", -32768}},
      {{"type", "window"}, {"event", "focus_lost"}},
      {{"type", "window"}, {"event", "size_changed"}, {"w", 1170}, {"h", 540}},
      {{"type", "quit"}},
  };
  // encode returns an optional, so an event it declines to record fails here with its line
  // printed, before the value is read.
  for (const json& line : lines) {
    const auto again = InputEventCodec::encode(InputEventCodec::decode(line));
    ASSERT_TRUE(again) << line;
    EXPECT_EQ(*again, line);
  }
  // Index 5 is the "pad" line. It names no device, yet the decoded event must carry the virtual
  // pad's ID. Keep the index in step if lines are inserted above it.
  EXPECT_EQ(InputEventCodec::decode(lines[5]).cdevice.which, Gamepads::kVirtualPad);
}

TEST(InputEventCodecTest, ABadLineNamesItsField) {
  const std::pair<json, std::string> cases[] = {
      {json::array(), "missing field \"type\""},
      {{{"type", "teleport"}}, "unknown event type \"teleport\""},
      {{{"type", "key"}, {"down", 1}, {"scancode", 4}, {"repeat", false}},
       "\"down\" must be true or false"},
      {{{"type", "key"}, {"down", true}, {"scancode", 100000}, {"repeat", false}},
       "\"scancode\" must be a whole number from 0 to 511"},
      {{{"type", "padaxis"}, {"axis", 0}, {"value", 40000}}, "\"value\" must be a whole number"},
      {{{"type", "finger"}, {"phase", "down"}, {"id", 1}, {"x", 1e300}, {"y", 0}},
       "\"x\" must be a number"},
      {{{"type", "window"}, {"event", "size_changed"}, {"w", 0}, {"h", 10}},
       "\"w\" must be a whole number from 1"},
  };
  // Each message is matched as a part of the full text, so the error may say more, such as the
  // allowed range after "must be a whole number".
  for (const auto& [line, message] : cases) {
    try {
      InputEventCodec::decode(line);
      ADD_FAILURE() << line << ": read without error";
    } catch (const RecordingError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace blz
