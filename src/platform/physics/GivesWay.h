#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace blz {

// A body that stands fixed (its RigidBody moved by code) until something tagged `knockedBy`
// runs into it; from then on it falls and tumbles under physics like any other body, and
// `clearedAfter` seconds later it is gone (its object turned off), so that nothing lies under
// the wheels of what knocked it over. Whatever else meets it (people, rolling things) leaves it
// standing.
class GivesWay : public Behaviour {
 public:
  std::string knockedBy = "Player";
  float clearedAfter = 1.5f;

  // Turned on (again), it stands fixed where it is put.
  void onEnable() override;
  void onCollisionEnter(const Contact& contact) override;
  void onFrame() override;

 private:
  bool knocked_ = false;
  float sinceKnocked_ = 0;
};

}  // namespace blz
