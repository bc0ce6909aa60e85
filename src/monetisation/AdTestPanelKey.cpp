/*
 * Toggles Panel when F8 is pressed and closes it through Close; without an input service or a
 * panel, the key does nothing.
 */
#include "monetisation/AdTestPanelKey.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace game {

void AdTestPanelKey::onFrame() {
  const blz::Input* input = engine().findService<blz::Input>();
  if (!input || !Panel || !input->keyPressed(SDL_SCANCODE_F8)) return;
  Panel->setActive(!Panel->activeFlag());
}

void AdTestPanelKey::Close() {
  blz::setActive(Panel, false);
}

}  // namespace game
