#pragma once

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace blz {
class SceneObject;
}

namespace game {

// A prompt shown for 10 s of game time the first time its scene starts, and never again once
// it has been shown to the end. Each prompt remembers that under its own preference key.
class FirstPlayPrompt : public blz::Behaviour {
 public:
  blz::Ref<blz::SceneObject> Tutorial;

  void onFirstFrame() override;

 protected:
  virtual std::string_view key() const = 0;

 private:
  blz::Routine showOnce();
};

}  // namespace game
