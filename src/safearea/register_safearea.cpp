/*
 * Enters the two safe area components and BannerClearance in the global type registry.
 */
#include "safearea/register_safearea.h"

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "safearea/BannerClearance.h"
#include "safearea/SafeAreaDetection.h"
#include "safearea/SafeAreaPanel.h"

namespace game {

void registerSafeAreaTypes() {
  auto& r = blz::TypeRegistry::global();
  r.component<SafeAreaDetection>("SafeAreaDetection");
  r.component<SafeAreaPanel>("SafeAreaPanel");
  // Only the two public settings are listed; the rest position is private and captured on the
  // first frame.
  r.component<BannerClearance>("BannerClearance")
      .field("gap", &BannerClearance::gap)
      .field("stepWholeBanner", &BannerClearance::stepWholeBanner);
}

}  // namespace game
