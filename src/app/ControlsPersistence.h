#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/input/ControlBindings.h"

namespace blz {

class Input;
class PreferenceStore;

// Keeps the player's keys and pad buttons in the preference store under the engine's own keys
// ("engine.controls.<action>.key1", ".key2", ".pad"), beside the window's size, so a rebind
// holds across runs. Stored bindings that break the rules (a damaged store, a reserved or
// doubled key) are replaced by the defaults as a whole, with one log line; an action added
// since they were stored takes its usual key and button where they are still free.
class ControlsPersistence : public EngineSystem {
 public:
  ControlsPersistence(PreferenceStore& prefs, Input& input) : prefs_(prefs), input_(input) {}

  static std::string keyName(ControlAction action, const char* slot);
  static ControlBindings load(const PreferenceStore& prefs);
  static void save(PreferenceStore& prefs, const ControlBindings& bindings);

  // Reads the store into the input layer's bindings (at start-up, and after a replay wrote
  // its recorded preferences).
  void loadIntoInput();
  // Saves whenever the bindings changed.
  void frameUpdate(Engine& engine) override;

 private:
  static void giveWayToStored(ControlBindings& bindings,
                              const std::array<bool, kControlActionCount>& stored);

  PreferenceStore& prefs_;
  Input& input_;
  std::uint64_t savedRevision_ = 0;
};

}  // namespace blz
