/*
 * Drives the ladder animator from two buttons, with SetHeight remembering which raise step comes
 * next. The first raise sets "Height", the second fires "MoveUpword" and clears it, and lowering
 * returns to the first step.
 */
#include "missions/StairController.h"

#include "platform/anim/Animator.h"

namespace game {

void StairController::onFirstFrame() {
  SetHeight = false;
}

void StairController::StairUPControll() {
  if (!SetHeight) {
    StairAnimator->setBool("Height", true);
    StairAnimator->setBool("MoveDown", false);
    SetHeight = true;
  } else {
    StairAnimator->setTrigger("MoveUpword");
    StairAnimator->setBool("MoveDown", false);
    StairAnimator->setBool("Height", false);
    SetHeight = false;
  }
}

void StairController::StairDownControll() {
  StairAnimator->setBool("MoveDown", true);
  StairAnimator->setBool("Height", false);
  SetHeight = false;
}

}  // namespace game
