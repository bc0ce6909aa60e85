#include "tutorial/TextTyper.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

void TextTyper::onFirstFrame() {
  sound = object().component<blz::SoundSource>();
  startRoutine(TypeText());
}

// The sound is taken but not played: typing is silent.
blz::Routine TextTyper::TypeText() {
  textComp = object().component<blz::Text>();
  message = objective_text;
  textComp->setText("");
  for (char letter : message) {
    textComp->setText(textComp->text() + letter);
    co_await blz::waitSeconds(letterPause);
  }
}

}  // namespace game
