#pragma once

#include "monetisation/MobAdsNetwork.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// The rewarded video as every screen that offers one asks for it: the garage's cash for a video
// and the level's hearts for a video go through the same two steps, so they cannot drift apart.
// `Owner` is the screen's controller, with the `RewardSuccessfull` and `RewardFailed` operations
// the adapter calls back.
class RewardedVideoRequest {
 public:
  // The video button: the adapter shows `permission` when a video is ready, else `checkInternet`
  // with `RewardFailed`. The callbacks do nothing once the owner is gone (the adapter may answer
  // after its scene). False when the run has no adapter, which leaves the panels to the caller.
  template <class Owner>
  static bool request(Owner& owner, const blz::Ref<blz::SceneObject>& checkInternet,
                      const blz::Ref<blz::SceneObject>& permission) {
    if (!MobAdsNetwork::instance) return false;
    blz::Ref<Owner> self(&owner);
    MobAdsNetwork::instance->ShowRewardedAd(
        [self] {
          if (self) self->RewardSuccessfull();
        },
        [self] {
          if (self) self->RewardFailed();
        },
        checkInternet, permission);
    return true;
  }

  // The permission panel's yes: online, the adapter shows the video when one is loaded;
  // offline, `checkInternet` takes the permission panel's place.
  static void watch(bool online, const blz::Ref<blz::SceneObject>& checkInternet,
                    const blz::Ref<blz::SceneObject>& permission) {
    if (!online) {
      blz::setActive(checkInternet, true);
      blz::setActive(permission, false);
      return;
    }
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowRewardedVideo();
  }
};

}  // namespace game
