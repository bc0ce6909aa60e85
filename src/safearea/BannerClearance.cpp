#include "safearea/BannerClearance.h"

#include <algorithm>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/ui/RectLayout.h"

namespace game {

void BannerClearance::onFirstFrame() {
  const auto* rect = object().component<blz::RectLayout>();
  if (!rect)
    throw blz::MissingObjectError("BannerClearance needs a RectLayout on " + object().path());
  restPosition_ = rect->pivotOffset;
  onLateFrame();
}

// Late, after this frame's ad requests: the banner of this frame decides where it is drawn.
void BannerClearance::onLateFrame() {
  auto* rect = object().component<blz::RectLayout>();
  if (!rect) return;
  auto* ads = engine().findService<blz::AdNetwork>();
  const bool bannerUp = ads && ads->overlay().bannerShown();
  rect->pivotOffset = restPosition_;
  // Pinned by its top edge: y is its distance from the top. The banner's canvas and ours
  // share the reference height, so the banner's height is in our units too.
  if (!bannerUp) return;
  const float clearance = blz::AdOverlay::kBannerHeight + gap;
  rect->pivotOffset.y =
      stepWholeBanner ? restPosition_.y + clearance : std::max(restPosition_.y, clearance);
}

}  // namespace game
