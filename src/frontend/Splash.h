#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RunStatic.h"

namespace blz {
class SoundSource;
class Text;
}  // namespace blz

namespace game {

// The splash scene's controller: types the loading text letter by letter with a click and
// loads "MainMenu" SceneTime seconds after its first frame. The two run side by side; a short
// SceneTime leaves the text half typed.
class Splash : public blz::Behaviour {
 public:
  static constexpr const char* kLoadingText = " LOADING\nPLEASE WAIT\n...";
  // When zero or more, replaces SceneTime (the program's start-up timing flag).
  static inline blz::RunStatic<float> sceneTimeOverride{-1.0f};

  float letterPause = 0.1f;
  blz::Ref<blz::SoundSource> sound;
  blz::Ref<blz::Text> textComp;
  float SceneTime = 0;

  void onFirstFrame() override;

 private:
  blz::Routine LoadSceneAfterTime();
  blz::Routine TypeText();

  std::string objective_text;
  std::string message;
};

}  // namespace game
