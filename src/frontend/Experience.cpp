/*
 * Shows the consent panel at most once and stores the player's answer as a preference.
 */
#include "frontend/Experience.h"

#include "common/PreferenceKeys.h"
#include "frontend/SceneLinks.h"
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

// The panel asks about personalised ads; every later ad request follows the answer.
void Experience::I_Agree() {
  engine().service<blz::PreferenceStore>().writeInt(keys::kConsentSet, 1);
  panel->setActive(false);
}

void Experience::Not_Agree() {
  engine().service<blz::PreferenceStore>().writeInt(keys::kConsentSet, 0);
  panel->setActive(false);
}

void Experience::LearnHow() {
  SceneLinks::open(engine(), "privacyPolicy");
}

}  // namespace game
