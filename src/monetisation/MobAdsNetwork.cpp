#include "monetisation/MobAdsNetwork.h"

namespace game {

// No rewarded ad is ever ready before the advertising network exists.
void MobAdsNetwork::ShowRewardedAd(std::function<void()>, std::function<void()> Fail,
                                   blz::Ref<blz::SceneObject> CheckInternet,
                                   blz::Ref<blz::SceneObject>) {
  if (CheckInternet) CheckInternet->setActive(true);
  if (Fail) Fail();
}

void MobAdsNetwork::ShowRewardedVideo() {}

}  // namespace game
