/*
 * Runs the splash from onFirstFrame, which stores the text first because TypeText copies it into
 * message, then starts the timed scene load and the typing as separate routines.
 */
#include "frontend/Splash.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace game {

void Splash::onFirstFrame() {
  engine().time().setScale(1);
  sound = blz::Ref<blz::SoundSource>(object().component<blz::SoundSource>());
  objective_text = kLoadingText;
  startRoutine(LoadSceneAfterTime());
  startRoutine(TypeText());
}

blz::Routine Splash::LoadSceneAfterTime() {
  // An override of 0 counts and gives a zero-second wait; the default of -1 keeps SceneTime.
  const float wait = sceneTimeOverride >= 0 ? sceneTimeOverride.get() : SceneTime;
  co_await blz::waitSeconds(wait);
  engine().loadScene("MainMenu");
}

blz::Routine Splash::TypeText() {
  co_await blz::waitSeconds(0.2);
  message = objective_text;
  textComp->setText("");
  for (char letter : message) {
    textComp->setText(textComp->text() + letter);
    if (sound) sound->play();
    co_await blz::waitSeconds(letterPause);
  }
}

}  // namespace game
