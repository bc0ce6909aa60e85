#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// A settings row's button that steps the picture quality Low, Medium, High and round again.
// The choice takes effect at once, is kept in the engine's preferences for the next run, and
// `label` shows it.
class QualityChoice : public blz::Behaviour {
 public:
  blz::Ref<blz::Text> label;
  // "LOW" rather than "Low", for screens whose captions are in capitals.
  bool capitals = false;

  // Shows the quality each time the screen opens: the other settings screen may have changed it.
  void onEnable() override;
  void NextQuality();

 private:
  void show();
};

}  // namespace game
