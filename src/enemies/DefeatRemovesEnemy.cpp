#include "enemies/DefeatRemovesEnemy.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {

void DefeatRemovesEnemy::OnDead() {
  if (scheduled_) return;
  scheduled_ = true;
  blz::SceneObject* whole = Enemy.get();
  if (!whole) {
    whole = &object();
    while (whole->parent()) whole = whole->parent();
  }
  // No longer counted as an enemy while its steam clears.
  whole->setTag("");
  engine().destroyAfter(*whole, kRemoveAfterSeconds);
}

}  // namespace game
