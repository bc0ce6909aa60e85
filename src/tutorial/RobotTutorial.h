#pragma once

#include "common/PreferenceKeys.h"
#include "tutorial/FirstPlayPrompt.h"

namespace game {

// First-play prompt remembered under "RoboTutorial".
class RobotTutorial : public FirstPlayPrompt {
 protected:
  std::string_view key() const override { return keys::kRobotTutorial; }
};

}  // namespace game
