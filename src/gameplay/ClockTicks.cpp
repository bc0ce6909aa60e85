/*
 * Reads the game manager's clock as whole seconds and acts only when that number changes. Enabling
 * records and shows the current second silently; each frame then compares a new reading with the
 * recorded one.
 */
#include "gameplay/ClockTicks.h"

#include <cmath>

#include "gameplay/gameManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/ui/Text.h"

namespace game {

std::string ClockTicks::alarmText(int seconds) {
  if (seconds <= 0) return "TIME IS UP!";
  return "HURRY UP! " + std::to_string(seconds) + (seconds == 1 ? " SECOND LEFT" : " SECONDS LEFT");
}

// The seconds still to run, counted up: 9.3 s left reads 10 until it falls to 9.
int ClockTicks::secondsLeft() {
  const gameManager* game = gameManager::instance.get().get();
  // -1 means there is no clock to read, which both callers skip; 0 is a real reading.
  if (!game) return -1;
  return static_cast<int>(std::ceil(std::max(0.0f, game->gameTime)));
}

void ClockTicks::onEnable() {
  shown_ = secondsLeft();
  if (label && shown_ >= 0) label->setText(alarmText(shown_));
}

void ClockTicks::onFrame() {
  const int left = secondsLeft();
  if (left < 0 || left == shown_) return;
  // A fall from 9 to 8 ticks, a rise from 8 to 10 only renews the text, and reaching 0 is silent.
  const bool ranOut = left < shown_;
  shown_ = left;
  if (label) label->setText(alarmText(left));
  if (ranOut && left > 0 && tick) tick->play();
}

}  // namespace game
