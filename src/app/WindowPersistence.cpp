/*
 * Moves the window's size and fullscreen state between the preference store and WindowSettings,
 * saving only when the window's revision number has moved.
 */
#include "app/WindowPersistence.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Window.h"

namespace blz {

WindowSettings WindowPersistence::load(const PreferenceStore& prefs) {
  WindowSettings settings;
  // A side that was never stored keeps the default from WindowSettings.
  if (prefs.hasKey(WindowSettings::kWidthKey))
    settings.width = prefs.readInt(WindowSettings::kWidthKey);
  if (prefs.hasKey(WindowSettings::kHeightKey))
    settings.height = prefs.readInt(WindowSettings::kHeightKey);
  settings.fullscreen = prefs.readInt(WindowSettings::kFullscreenKey) == 1;
  // Stored numbers may be out of range, so they go through sanitized() before a window uses them.
  return settings.sanitized();
}

void WindowPersistence::save(PreferenceStore& prefs, const WindowSettings& settings) {
  prefs.writeInt(WindowSettings::kWidthKey, settings.width);
  prefs.writeInt(WindowSettings::kHeightKey, settings.height);
  prefs.writeInt(WindowSettings::kFullscreenKey, settings.fullscreen ? 1 : 0);
}

void WindowPersistence::frameUpdate(Engine&) {
  if (window_.settingsRevision() == savedRevision_) return;
  // Noted before saving, so one change is written once and not on every frame.
  savedRevision_ = window_.settingsRevision();
  save(prefs_, window_.settings());
}

}  // namespace blz
