#include "tutorial/TextTyper.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
// Where the UTF-8 character starting at `at` ends, so a letter is never cut in half.
std::size_t nextCharacter(const std::string& text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end;
}
}  // namespace

void TextTyper::onFirstFrame() {
  sound = object().component<blz::SoundSource>();
  startRoutine(TypeText());
}

// The sound is taken but not played: typing is silent.
blz::Routine TextTyper::TypeText() {
  textComp = object().component<blz::Text>();
  message = objective_text;
  textComp->setText("");
  for (std::size_t at = 0; at < message.size();) {
    const std::size_t end = nextCharacter(message, at);
    textComp->setText(textComp->text() + message.substr(at, end - at));
    at = end;
    co_await blz::waitSeconds(letterPause);
  }
}

}  // namespace game
