#pragma once

// SDL's declarations, for the engine modules that use SDL. The program does not link SDL: it
// is loaded the first time one of its functions is called (SdlCalls.cpp), so a headless run,
// which opens no window, sound device or gamepad, never maps it nor the fifty-odd libraries
// it brings (X11, Wayland, PulseAudio and their codecs).
#include <SDL.h>

#include <string>

namespace blz {

class SdlLibrary {
 public:
  static constexpr const char* kFileName = "libSDL2-2.0.so.0";

  // SDL's function `name`, loading the library on the first call; null when the library or
  // the function cannot be found (logged once).
  template <class Function>
  static Function function(const char* name) {
    return reinterpret_cast<Function>(symbol(name));
  }
  // Whether the library has been loaded: false until something calls into SDL.
  static bool loaded();
  // Why the library could not be loaded; empty while nothing failed.
  static const std::string& problem();

 private:
  static void* symbol(const char* name);
};

}  // namespace blz
