/*
 * Turns the truck's contacts into lost hearts, a failed level or a completed one. Driving into a
 * hazard's trigger zone fails the level at once, whereas a solid crash costs one heart.
 * HealthCounter decides what the next crash does, and the once flag mutes crashes for a grace
 * period after a loss.
 */
#include "missions/CheckTriggers.h"

#include <string>

#include "common/GameEvents.h"
#include "gameplay/gameManager.h"
#include "missions/CrashFeedback.h"
#include "missions/HazardName.h"
#include "missions/TruckHold.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

namespace {
constexpr const char* kCompletionZoneTag = "LevelComplete";
constexpr const char* kHazardTag = "LevelFail";
}  // namespace

void CheckTriggers::onCreate() {
  // The first live one wins; one left over from an earlier scene counts as none.
  if (instance) return;
  // Only the instance that wins answers the refill event.
  instance = this;
  engine().events().answer(std::string(events::kRefillTruckHearts), *this, "RefillHearts");
}

void CheckTriggers::RefillHearts() {
  // The size check lets a truck with fewer heart icons refill too.
  for (std::size_t heart : {std::size_t{1}, std::size_t{0}})
    if (heart < Hearts.size()) blz::setActive(Hearts[heart], true);
  HealthCounter = 3;
  blz::setActive(GetLife, false);  // the warning is over with the hearts back
}

void CheckTriggers::onFirstFrame() {
  once = false;
  Camera->setActive(true);
  GetLife->setActive(false);
}

void CheckTriggers::onTriggerEnter(const blz::Contact& contact) {
  if (!contact.other) return;
  if (contact.other->hasTag(kCompletionZoneTag))
    gameManager::instance->OnLevelComplete();
  else if (contact.other->hasTag(kHazardTag))
    enterFailZone(HazardName::of(*contact.other));
}

void CheckTriggers::enterFailZone(const std::string& what) {
  for (auto& heart : Hearts) heart->setActive(false);
  HealthCounter = 1;
  truckhold::setDrag(object(), truckhold::kLockedDrag);
  gameManager::instance->FailBecause("You drove into " + what + ".");
  gameManager::instance->OnLevelFail();
}

// While once is set, a crash is ignored: with a grace of 3 seconds, a second hit after 2 costs
// nothing.
void CheckTriggers::onCollisionEnter(const blz::Contact& contact) {
  if (contact.other && contact.other->hasTag(kHazardTag) && !once)
    hitHazard(HazardName::of(*contact.other));
}

void CheckTriggers::hitHazard(const std::string& what) {
  // Runs before the counter drops, so a count of 1 means this hit takes the last heart.
  if (HealthCounter >= 1 && HealthCounter <= 3 && CrashFeedback::instance) {
    CrashFeedback::instance->OnHeartLost();
    // The last heart's loss shows the failure card instead.
    if (HealthCounter > 1) CrashFeedback::instance->ShowHit(what);
  }
  // From 3, the first crash hides heart 0 and leaves 2, the next hides heart 1, leaves 1 and
  // raises the warning, and the third fails the level.
  switch (HealthCounter) {
    case 3:
      HealthCounter = 2;
      hideHeart(0);
      once = true;
      blz::Log::info(std::to_string(HealthCounter));
      startRoutine(WaitForResetBool(kHitGraceSeconds));
      break;
    case 2:
      HealthCounter = 1;
      once = true;
      hideHeart(1);
      startRoutine(WaitForResetBool(kHitGraceSeconds));
      GetLife->setActive(true);
      break;
    case 1:
      GetLife->setActive(false);
      once = false;
      gameManager::instance->FailBecause("Out of hearts: the last one went on " + what + ".");
      gameManager::instance->OnLevelFail();
      break;
    default:
      break;
  }
}

void CheckTriggers::hideHeart(std::size_t index) {
  if (index < Hearts.size()) Hearts[index]->setActive(false);
}

// Suspends without holding up the game, then lets crashes count again.
blz::Routine CheckTriggers::WaitForResetBool(float time) {
  co_await blz::waitSeconds(time);
  once = false;
}

}  // namespace game
