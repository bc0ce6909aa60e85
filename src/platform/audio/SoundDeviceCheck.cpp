/*
 * Looks for signs of a sound device in environment variables and the file system, without opening
 * any device. fromEnvironment() gathers the places and anyMayExist() tests them, plain strings
 * before disk lookups.
 */
#include "platform/audio/SoundDeviceCheck.h"

#include <cstdlib>
#include <system_error>

namespace blz {
namespace {

// getenv() returns null for an unset variable, which must not reach std::string; unset and empty
// therefore read the same.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool present(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error);
}

// With the error code, a folder that is missing or cannot be opened gives an empty iteration, so
// the answer is false.
bool hasPlaybackNode(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().filename().string().starts_with("pcm")) return true;
  return false;
}

}  // namespace

SoundDeviceCheck::Places SoundDeviceCheck::fromEnvironment() {
  Places places;
  places.runtimeFolder = environment("XDG_RUNTIME_DIR");
  const std::string home = environment("HOME");
  if (!home.empty()) places.alsaConfig = std::filesystem::path(home) / ".asoundrc";
  places.pulseServer = environment("PULSE_SERVER");
  places.chosenDriver = environment("SDL_AUDIODRIVER");
  return places;
}

bool SoundDeviceCheck::anyMayExist(const Places& places) {
  if (!places.chosenDriver.empty() || !places.pulseServer.empty()) return true;
  if (!places.runtimeFolder.empty() && (present(places.runtimeFolder / "pulse" / "native") ||
                                        present(places.runtimeFolder / "pipewire-0")))
    return true;
  return present(places.alsaConfig) || hasPlaybackNode(places.cardFolder);
}

}  // namespace blz
