#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace blz {

// A body that stands fixed (its RigidBody moved by code) until something tagged `knockedBy`
// runs into it; from then on it falls and tumbles under physics like any other body. Whatever
// else meets it (people, rolling things) leaves it standing.
class GivesWay : public Behaviour {
 public:
  std::string knockedBy = "Player";

  void onCollisionEnter(const Contact& contact) override;
};

}  // namespace blz
