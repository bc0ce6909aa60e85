#pragma once

#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace blz {
class Button;
class Input;
class Text;
}  // namespace blz

namespace game {

// The settings' controls page: every action with its two keys and its gamepad button, each a
// button that, clicked, waits for the new key (or pad button). Escape cancels the wait; a key
// another action holds is swapped between the two, a key the program keeps is refused, and
// `message` says which happened. The bindings are the input layer's, so they act at once; the
// program keeps them under its own preference keys.
class ControlsPage : public blz::Behaviour {
 public:
  // Three cells per action, in the actions' order: first key, second key, pad button.
  static constexpr int kCellsPerAction = 3;
  static constexpr int kPadColumn = 2;

  std::vector<blz::Ref<blz::Text>> cells;
  blz::Ref<blz::Text> message;
  // The page's way out, which the back key presses; kept from it while a key is awaited, so
  // that Escape cancels the wait rather than closing the page.
  blz::Ref<blz::Button> doneButton;

  void onEnable() override;
  void onFrame() override;
  void onDisable() override;

  void Listen(int cell);
  void RestoreDefaults();
  void Done();

  bool listening() const { return listening_.has_value(); }

 private:
  blz::Input* input() const;
  void refresh();
  void finish(const std::string& text);
  void say(const std::string& text);

  std::optional<int> listening_;
};

}  // namespace game
