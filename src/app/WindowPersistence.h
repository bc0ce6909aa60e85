#pragma once

#include <cstdint>

#include "platform/core/EngineSystem.h"
#include "platform/render/WindowSettings.h"

namespace blz {

class PreferenceStore;
class Window;

// Keeps the window's size and fullscreen state in the preference store, under the engine's own
// keys, so the next run opens the window the way the player left it.
class WindowPersistence : public EngineSystem {
 public:
  WindowPersistence(PreferenceStore& prefs, Window& window) : prefs_(prefs), window_(window) {}

  static WindowSettings load(const PreferenceStore& prefs);
  static void save(PreferenceStore& prefs, const WindowSettings& settings);

  // Saves whenever the window reports a change (a resize or a fullscreen toggle).
  void frameUpdate(Engine& engine) override;

 private:
  PreferenceStore& prefs_;
  Window& window_;
  std::uint64_t savedRevision_ = 0;
};

}  // namespace blz
