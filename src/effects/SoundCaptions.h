#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SceneObject;
class Text;
}  // namespace blz

namespace game {

// The HUD's caption strip: what a sound that matters to play says, written on screen for a
// moment for whoever plays without sound ("♪ Siren: yelp"). The newest caption replaces the one
// before; it stays `seconds` of real time, so a pause does not leave it standing.
class SoundCaptions : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<SoundCaptions>> instance;

  blz::Ref<blz::SceneObject> strip;  // hidden between captions
  blz::Ref<blz::Text> label;
  float seconds = 2.5f;

  // Shows `caption` after the note sign; harmless where the scene has no caption strip.
  static void say(const std::string& caption);
  void Show(const std::string& caption);
  const std::string& current() const { return current_; }

  void onCreate() override;
  void onFrame() override;

 private:
  void showStrip(bool shown);

  std::string current_;
  float left_ = 0;
};

}  // namespace game
