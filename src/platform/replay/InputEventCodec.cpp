/*
 * Turns SDL input events into small JSON objects and back again. encode picks out only the members
 * a replay needs and returns nothing for other events, while decode chooses a branch by the "type"
 * text and reads its fields through checked helpers that throw RecordingError. The two directions
 * must stay in step: a type or field name written by one has to be read under the same name by the
 * other. No state is kept between calls.
 */
#include "platform/replay/InputEventCodec.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "platform/input/Gamepads.h"

namespace blz {
namespace {

using nlohmann::json;

// Used in both directions, so an added row makes a window event both recordable and replayable. An
// event without a row, such as a window move, is not recorded. Renaming a text would make
// recordings that hold the old one unreadable.
constexpr std::array<std::pair<Uint8, std::string_view>, 9> kWindowEvents{{
    {SDL_WINDOWEVENT_SHOWN, "shown"},
    {SDL_WINDOWEVENT_HIDDEN, "hidden"},
    {SDL_WINDOWEVENT_RESIZED, "resized"},
    {SDL_WINDOWEVENT_SIZE_CHANGED, "size_changed"},
    {SDL_WINDOWEVENT_MINIMIZED, "minimized"},
    {SDL_WINDOWEVENT_RESTORED, "restored"},
    {SDL_WINDOWEVENT_FOCUS_GAINED, "focus_gained"},
    {SDL_WINDOWEVENT_FOCUS_LOST, "focus_lost"},
    {SDL_WINDOWEVENT_CLOSE, "close"},
}};

// The returned view points at a string literal in the table, so it stays valid after the call.
std::optional<std::string_view> windowEventName(Uint8 id) {
  for (const auto& [value, name] : kWindowEvents)
    if (value == id) return name;
  return std::nullopt;
}

std::optional<json> encodeWindow(const SDL_WindowEvent& e) {
  const auto name = windowEventName(e.event);
  if (!name) return std::nullopt;
  json out = {{"type", "window"}, {"event", *name}};
  // Only these two events carry a size in data1 and data2; decodeWindow demands "w" and "h" for
  // the same two.
  if (e.event == SDL_WINDOWEVENT_RESIZED || e.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    out["w"] = e.data1;
    out["h"] = e.data2;
  }
  return out;
}

// Returns a reference into the record, so the record must outlive its use. The helpers below fetch
// through this one, which gives a missing field the same message everywhere.
const json& field(const json& record, const char* name) {
  if (!record.is_object() || !record.contains(name))
    throw RecordingError(std::string("missing field \"") + name + "\"");
  // On a const object, operator[] must not be used with a missing key, which is why contains() is
  // asked first.
  return record[name];
}

bool flag(const json& record, const char* name) {
  const json& value = field(record, name);
  if (!value.is_boolean())
    throw RecordingError(std::string("\"") + name + "\" must be true or false");
  return value.get<bool>();
}

// Reads a whole number within lowest and highest, both included, and only then narrows it to T, so
// the cast cannot cut off digits as long as the caller's limits fit T. A value such as 3.0 is
// refused, since JSON holds it as a floating-point number.
template <class T>
T whole(const json& record, const char* name, long long lowest, long long highest) {
  const json& value = field(record, name);
  // Large unsigned values are compared before the conversion to long long. Without that,
  // 18446744073709551615 would turn into -1 and pass as a coordinate.
  if (!value.is_number_integer() ||
      (value.is_number_unsigned() &&
       value.get<std::uint64_t>() > static_cast<std::uint64_t>(highest)) ||
      value.get<long long>() < lowest || value.get<long long>() > highest)
    throw RecordingError(std::string("\"") + name + "\" must be a whole number from " +
                         std::to_string(lowest) + " to " + std::to_string(highest));
  return static_cast<T>(value.get<long long>());
}

float number(const json& record, const char* name, float lowest, float highest) {
  const json& value = field(record, name);
  // Anything that is not a number becomes NaN, so one range test covers both a wrong type and a
  // wrong value.
  const double wide = value.is_number() ? value.get<double>() : std::nan("");
  // Written as a negated "inside the range" because each comparison with NaN is false: the
  // negation then rejects it, whereas testing for "below or above" would let it through.
  if (!(wide >= lowest && wide <= highest))
    throw RecordingError(std::string("\"") + name + "\" must be a number from " +
                         std::to_string(lowest) + " to " + std::to_string(highest));
  return static_cast<float>(wide);
}

std::string text(const json& record, const char* name) {
  const json& value = field(record, name);
  if (!value.is_string()) throw RecordingError(std::string("\"") + name + "\" must be a text");
  return value.get<std::string>();
}

constexpr long long kCoordinate = 1 << 20;  // far beyond any screen, well inside Sint32

// Looks the name up in kWindowEvents the other way round, from text to SDL value. An unknown name
// is an error here, though an unknown event is merely skipped when encoding.
SDL_Event decodeWindow(const json& record) {
  const std::string name = text(record, "event");
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  bool known = false;
  for (const auto& [value, label] : kWindowEvents)
    if (label == name) {
      e.window.event = value;
      known = true;
    }
  if (!known) throw RecordingError("unknown window event \"" + name + "\"");
  if (e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    // A window size starts at 1, so zero and negative sizes are refused; the upper limit is
    // 1048576.
    e.window.data1 = whole<Sint32>(record, "w", 1, kCoordinate);
    e.window.data2 = whole<Sint32>(record, "h", 1, kCoordinate);
  }
  return e;
}

// The three phases share one JSON type and are told apart by "phase", which selects the SDL event
// type.
SDL_Event decodeFinger(const json& record) {
  const std::string phase = text(record, "phase");
  SDL_Event e{};
  if (phase == "down")
    e.type = SDL_FINGERDOWN;
  else if (phase == "up")
    e.type = SDL_FINGERUP;
  else if (phase == "motion")
    e.type = SDL_FINGERMOTION;
  else
    throw RecordingError("unknown finger phase \"" + phase + "\"");
  e.tfinger.fingerId = whole<SDL_FingerID>(record, "id", std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max());
  // SDL gives touch positions as fractions of the window, normally 0 to 1. The wider limits accept
  // a finger somewhat past an edge, such as 1.2, but not a pixel position such as 640.
  e.tfinger.x = number(record, "x", -1, 2);
  e.tfinger.y = number(record, "y", -1, 2);
  // Pressure is not recorded, so it is made up: none for a lifted finger, full for a touching one.
  e.tfinger.pressure = e.type == SDL_FINGERUP ? 0.0f : 1.0f;
  return e;
}

}  // namespace

std::optional<json> InputEventCodec::encode(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL makes mouse events with this id out of touches. The touch itself arrives as a finger
      // event, so recording both would play one touch twice.
      if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return json{{"type", "button"},
                  {"down", event.type == SDL_MOUSEBUTTONDOWN},
                  {"button", event.button.button},
                  {"x", event.button.x},
                  {"y", event.button.y}};
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return json{{"type", "motion"}, {"x", event.motion.x}, {"y", event.motion.y}};
    case SDL_MOUSEWHEEL:
      // The precise value keeps the fractions of a smooth scroll. Horizontal scrolling is not
      // recorded.
      return json{{"type", "wheel"}, {"y", event.wheel.preciseY}};
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return json{{"type", "finger"},
                  {"phase", event.type == SDL_FINGERDOWN ? "down"
                            : event.type == SDL_FINGERUP ? "up"
                                                         : "motion"},
                  {"id", event.tfinger.fingerId},
                  {"x", event.tfinger.x},
                  {"y", event.tfinger.y}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return json{{"type", "key"},
                  {"down", event.type == SDL_KEYDOWN},
                  {"scancode", static_cast<int>(event.key.keysym.scancode)},
                  {"repeat", event.key.repeat != 0}};
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      // The device number is left out, here and in the other pad events; decode fills in the
      // virtual pad.
      return json{{"type", "pad"}, {"connected", event.type == SDL_CONTROLLERDEVICEADDED}};
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return json{{"type", "padbutton"},
                  {"down", event.type == SDL_CONTROLLERBUTTONDOWN},
                  {"button", event.cbutton.button}};
    case SDL_CONTROLLERAXISMOTION:
      return json{{"type", "padaxis"}, {"axis", event.caxis.axis}, {"value", event.caxis.value}};
    case SDL_WINDOWEVENT:
      return encodeWindow(event.window);
    case SDL_QUIT:
      return json{{"type", "quit"}};
    default:
      return std::nullopt;
  }
}

// Fields that a branch does not ask for are ignored, so a line may keep its frame number "f" when
// it is passed in. Errors come out as RecordingError from the helpers or from the final else.
SDL_Event InputEventCodec::decode(const json& record) {
  const std::string type = text(record, "type");
  SDL_Event e{};
  if (type == "button") {
    const bool down = flag(record, "down");
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.button = whole<Uint8>(record, "button", 1, 5);
    // The click count is not in the recording, so every replayed press counts as a single click.
    e.button.clicks = 1;
    e.button.x = whole<Sint32>(record, "x", -kCoordinate, kCoordinate);
    e.button.y = whole<Sint32>(record, "y", -kCoordinate, kCoordinate);
  } else if (type == "motion") {
    e.type = SDL_MOUSEMOTION;
    e.motion.x = whole<Sint32>(record, "x", -kCoordinate, kCoordinate);
    e.motion.y = whole<Sint32>(record, "y", -kCoordinate, kCoordinate);
  } else if (type == "wheel") {
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = number(record, "y", -1000, 1000);
    // The whole steps are derived by cutting off the fraction: 1.75 gives 1, -1.75 gives -1 and
    // 0.4 gives 0, so a small scroll shows only in preciseY.
    e.wheel.y = static_cast<Sint32>(e.wheel.preciseY);
  } else if (type == "finger") {
    e = decodeFinger(record);
  } else if (type == "key") {
    const bool down = flag(record, "down");
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = flag(record, "repeat") ? 1 : 0;
    e.key.keysym.scancode = whole<SDL_Scancode>(record, "scancode", 0, SDL_NUM_SCANCODES - 1);
    // Only the scancode, the key's physical place, is recorded. The key symbol is worked out again
    // from the keyboard layout in force during the replay.
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
  } else if (type == "pad") {
    e.type = flag(record, "connected") ? SDL_CONTROLLERDEVICEADDED : SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = Gamepads::kVirtualPad;
  } else if (type == "padbutton") {
    const bool down = flag(record, "down");
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = Gamepads::kVirtualPad;
    e.cbutton.button = whole<Uint8>(record, "button", 0, SDL_CONTROLLER_BUTTON_MAX - 1);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  } else if (type == "padaxis") {
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = Gamepads::kVirtualPad;
    e.caxis.axis = whole<Uint8>(record, "axis", 0, SDL_CONTROLLER_AXIS_MAX - 1);
    // The full range of Sint16, which is lopsided: -32768 is allowed but 32768 is not.
    e.caxis.value = whole<Sint16>(record, "value", -32768, 32767);
  } else if (type == "window") {
    e = decodeWindow(record);
  } else if (type == "quit") {
    e.type = SDL_QUIT;
  } else {
    throw RecordingError("unknown event type \"" + type + "\"");
  }
  return e;
}

}  // namespace blz
