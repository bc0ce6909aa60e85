#pragma once

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/sdl/SdlLibrary.h"

namespace blz {

// A line of an input recording that cannot be read; the message names the line and the field.
class RecordingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The input events the game reacts to, as JSON objects for input recordings: pointer (mouse
// buttons, motion, wheel, fingers), keys, gamepads, window changes and quit. Gamepads are written
// as the one virtual pad, since the game merges every pad into one and a replay has no device.
class InputEventCodec {
 public:
  // The event as a JSON object, or nothing for an event the game does not react to.
  static std::optional<nlohmann::json> encode(const SDL_Event& event);
  // The event back; throws RecordingError naming the field that is missing or out of range.
  static SDL_Event decode(const nlohmann::json& record);
};

}  // namespace blz
