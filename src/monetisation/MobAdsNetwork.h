#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneObject.h"

namespace game {

// The ad network adapter: the only component that talks to the advertising network. The
// gameplay scene's rewarded video reaches it through `instance`, when there is one.
class MobAdsNetwork : public blz::Behaviour {
 public:
  static inline blz::RunStatic<blz::Ref<MobAdsNetwork>> instance;

  // Registers the result callbacks; shows `permissionPopup` when a rewarded ad is ready, else
  // shows `CheckInternet` and runs `Fail`.
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail,
                      blz::Ref<blz::SceneObject> CheckInternet,
                      blz::Ref<blz::SceneObject> permissionPopup);
  // Shows the rewarded ad when one is loaded.
  void ShowRewardedVideo();
};

}  // namespace game
