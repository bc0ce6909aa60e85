/*
 * On its first frame, asks the run's ad adapter, if there is one, to initialise.
 */
#include "monetisation/NewBehaviourScript.h"

#include "monetisation/MobAdsNetwork.h"

namespace game {

void NewBehaviourScript::onFirstFrame() {
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
}

}  // namespace game
