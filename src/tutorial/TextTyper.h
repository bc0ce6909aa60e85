#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace blz {
class SoundSource;
class Text;
}  // namespace blz

namespace game {

// Types `objective_text` into its object's UI text one character at a time. With no text
// set, it just clears the UI text on its first frame.
class TextTyper : public blz::Behaviour {
 public:
  float letterPause = 0.1f;
  blz::Ref<blz::SoundSource> sound;

  void onFirstFrame() override;

  std::string objective_text;

 private:
  blz::Routine TypeText();

  std::string message;
  blz::Ref<blz::Text> textComp;
};

}  // namespace game
