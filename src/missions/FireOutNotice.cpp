#include "missions/FireOutNotice.h"

#include <string>

#include "common/GameEvents.h"
#include "enemies/DamageManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

std::string countText(int burning) {
  if (burning == 0) return "ALL FIRES OUT";
  return std::to_string(burning) + (burning == 1 ? " fire left" : " fires left");
}

}  // namespace

void FireOutNotice::onFirstFrame() {
  engine().events().answer(std::string(events::kFireOut), *this, "FireOut");
}

void FireOutNotice::FireOut() {
  if (sound) sound->play();
  if (!Notice) return;
  if (Count)
    if (auto* text = Count->component<blz::Text>()) text->setText(countText(firesStillBurning()));
  Notice->setActive(true);
  cancelCall("HideNotice");
  callLater("HideNotice", showSeconds);
}

void FireOutNotice::HideNotice() {
  if (Notice) Notice->setActive(false);
}

// Fires of the running incident are the active ones; one put out stays a few seconds as
// steam with no hit points left.
int FireOutNotice::firesStillBurning() const {
  int burning = 0;
  for (const blz::SceneObject* fire : engine().findAllTagged("Fire"))
    if (const auto* points = fire->component<DamageManager>(); points && points->HP > 0) ++burning;
  return burning;
}

}  // namespace game
