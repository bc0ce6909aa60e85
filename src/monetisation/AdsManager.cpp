#include "monetisation/AdsManager.h"

namespace game {

// The placement dispatch arrives with the advertising network; until then no ad is shown.
void AdsManager::showAd(adLocation) {}

}  // namespace game
