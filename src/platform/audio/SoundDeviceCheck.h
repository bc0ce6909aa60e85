#pragma once

#include <filesystem>
#include <string>

namespace blz {

// Whether a sound card or a sound server may be there at all. When none is, SDL's probe of
// every driver in turn only spends time (about 0.1 s at start-up) before it fails, so the game
// goes straight to the silent driver.
class SoundDeviceCheck {
 public:
  // Where devices and servers show themselves, and what the player asked for.
  struct Places {
    std::filesystem::path cardFolder = "/dev/snd";  // ALSA's device nodes
    std::filesystem::path runtimeFolder;            // $XDG_RUNTIME_DIR: sound servers' sockets
    std::filesystem::path alsaConfig;               // ~/.asoundrc, which may route elsewhere
    std::string pulseServer;                        // $PULSE_SERVER
    std::string chosenDriver;                       // $SDL_AUDIODRIVER
  };
  static Places fromEnvironment();
  // True unless nothing at all points to a device: a chosen driver, a server's address or
  // socket, an ALSA configuration of the player's, or a playback node of a sound card.
  static bool anyMayExist(const Places& places);
};

}  // namespace blz
