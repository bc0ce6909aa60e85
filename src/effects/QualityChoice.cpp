/*
 * Shows the render system's current quality on the label and steps it on request. The render
 * system holds the value in use, so the label is read back from it and not from a copy here.
 */
#include "effects/QualityChoice.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"

namespace game {

void QualityChoice::onEnable() {
  show();
}

void QualityChoice::NextQuality() {
  auto* render = engine().findService<blz::RenderSystem>();
  if (!render) return;
  const blz::RenderQuality next = blz::RenderQualityNames::next(render->quality());
  render->setQuality(next);
  // The choice is already applied by now, so without a preference store it still works but is not
  // written down.
  if (auto* prefs = engine().findService<blz::PreferenceStore>())
    prefs->writeInt(blz::RenderQualityNames::kSettingKey, static_cast<int>(next));
  show();
}

void QualityChoice::show() {
  const auto* render = engine().findService<blz::RenderSystem>();
  if (!label || !render) return;
  std::string name(blz::RenderQualityNames::name(render->quality()));
  // toupper needs a value in unsigned char range; a negative char would be undefined behaviour.
  if (capitals)
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  label->setText(name);
}

}  // namespace game
