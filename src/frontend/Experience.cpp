#include "frontend/Experience.h"

#include "common/PreferenceKeys.h"
#include "frontend/SceneLinks.h"
#include "monetisation/MobAdsNetwork.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

void Experience::onFirstFrame() {
  experience();
}

void Experience::experience() {
  auto& prefs = engine().service<blz::PreferenceStore>();
  // IsOnce covers the present run and the stored value covers later ones.
  if (IsOnce || prefs.readInt(keys::kConsent) != 0) return;
  panel->setActive(true);
  IsOnce = true;
  // Written on showing, not on answering, so a panel left unanswered does not return in the next
  // run.
  prefs.writeInt(keys::kConsent, 1);
}

// The panel asks about personalised ads; ads wait for the answer, and every ad request
// follows it.
void Experience::I_Agree() {
  answer(true);
}

void Experience::Not_Agree() {
  answer(false);
}

void Experience::answer(bool personalised) {
  engine().service<blz::PreferenceStore>().writeInt(keys::kConsentSet, personalised ? 1 : 0);
  panel->setActive(false);
  if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
}

void Experience::LearnHow() {
  SceneLinks::open(engine(), "privacyPolicy");
}

}  // namespace game
