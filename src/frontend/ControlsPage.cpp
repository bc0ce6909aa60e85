/*
 * Runs the key-rebinding page around one optional cell number, which is set while a cell waits for
 * input. Listen starts a wait, onFrame polls for the press that ends it, and finish clears the
 * wait, gives the back key back to the Done button and redraws the cells. Bindings are read from
 * and written to the input service, so the page keeps no copy.
 */
#include "frontend/ControlsPage.h"

#include "frontend/MainMenuController.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

constexpr const char* kHint = "Click a key or button to change it";

void click() {
  // The page may be open with no main menu alive, in which case the click is silent.
  if (MainMenuController::instance.get()) MainMenuController::instance->buttonClick();
}

}  // namespace

void ControlsPage::onEnable() {
  listening_.reset();
  refresh();
  say(kHint);
}

void ControlsPage::onDisable() {
  listening_.reset();
  if (doneButton) doneButton->backKey = true;
}

void ControlsPage::Listen(int cell) {
  if (cell < 0 || cell >= blz::kControlActionCount * kCellsPerAction) return;
  click();
  // Redrawing first removes the prompt from a cell that was already waiting when another is
  // clicked.
  refresh();
  listening_ = cell;
  // Cell 5 gives 5 / 3 = 1, the second action, and 5 % 3 = 2, the pad column.
  const bool pad = cell % kCellsPerAction == kPadColumn;
  if (cell < static_cast<int>(cells.size()) && cells[cell])
    cells[cell]->setText(pad ? "PRESS A BUTTON" : "PRESS A KEY");
  say(pad ? "Press a gamepad button (Escape cancels)" : "Press a key (Escape cancels)");
  if (doneButton) doneButton->backKey = false;
}

void ControlsPage::onFrame() {
  blz::Input* in = input();
  if (!listening_ || !in) return;
  if (in->backPressed()) {
    // finish hands the back key to the Done button again within this frame, so the press is
    // consumed first.
    in->consumeBack();
    finish("Nothing changed");
    return;
  }
  const auto action = static_cast<blz::ControlAction>(*listening_ / kCellsPerAction);
  const int column = *listening_ % kCellsPerAction;
  blz::ControlBindings& bindings = in->bindings();
  if (column == kPadColumn) {
    const SDL_GameControllerButton button = in->gamepads().firstButtonPressed();
    if (button != SDL_CONTROLLER_BUTTON_INVALID)
      finish(bindings.rebindPadButton(action, button).message);
    // A waiting pad cell ignores the keyboard, apart from the back press handled above.
    return;
  }
  const std::vector<SDL_Scancode> keys = in->keysPressedThisFrame();
  // If several keys go down in one frame, the first in the list is taken.
  if (!keys.empty()) finish(bindings.rebindKey(action, column, keys.front()).message);
}

void ControlsPage::RestoreDefaults() {
  click();
  listening_.reset();
  if (blz::Input* in = input()) in->bindings().restoreDefaults();
  finish("The usual keys and buttons are back");
}

void ControlsPage::Done() {
  click();
  object().setActive(false);
}

blz::Input* ControlsPage::input() const {
  return engine().findService<blz::Input>();
}

void ControlsPage::finish(const std::string& text) {
  listening_.reset();
  if (doneButton) doneButton->backKey = true;
  refresh();
  say(text);
}

void ControlsPage::say(const std::string& text) {
  if (message) message->setText(text);
}

void ControlsPage::refresh() {
  const blz::Input* in = input();
  if (!in) return;
  const blz::ControlBindings& bindings = in->bindings();
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    if (!cells[i]) continue;
    const auto action = static_cast<blz::ControlAction>(i / kCellsPerAction);
    const int column = i % kCellsPerAction;
    cells[i]->setText(column == kPadColumn
                          ? blz::ControlBindings::padButtonName(bindings.padButton(action))
                          : blz::ControlBindings::keyName(bindings.key(action, column)));
  }
}

}  // namespace game
