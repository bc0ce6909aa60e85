#pragma once

#include "common/PreferenceKeys.h"
#include "tutorial/FirstPlayPrompt.h"

namespace game {

// First-play prompt remembered under "CarTutorial".
class CarTutorial : public FirstPlayPrompt {
 protected:
  std::string_view key() const override { return keys::kCarTutorial; }
};

}  // namespace game
