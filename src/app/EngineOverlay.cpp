/*
 * Shows engine statistics in a panel that is built the first time F3 is pressed and afterwards
 * only switched on and off. readInput() owns that switch, while frameUpdate() rewrites the text on
 * frames when the panel is visible. Both reach the scene objects through Ref handles and test them
 * before use.
 */
#include "app/EngineOverlay.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"

namespace blz {

void EngineOverlay::readInput(Engine& engine) {
  auto* input = engine.findService<Input>();
  if (!input || !input->keyPressed(SDL_SCANCODE_F3)) return;
  visible_ = !visible_;
  if (visible_ && !root_) create(engine);
  if (root_) root_->setActive(visible_);
}

void EngineOverlay::create(Engine& engine) {
  SceneObject& root = engine.createObject("EngineOverlay");
  // Without this the panel would go with the scene it was opened in, while visible_ stayed true.
  engine.keepAcrossLoads(root);
  root.addComponent<Canvas>().sortOrder = 1000;
  SceneObject& panel = engine.createObject("Panel", &root);
  auto& layout = panel.addComponent<RectLayout>();
  // Both anchors sit on one corner, so the panel keeps its fixed 380 by 116 size, 12 units in from
  // each edge.
  layout.setAnchors({1, 0}, {1, 0});
  layout.pivot = {1, 0};
  layout.pivotOffset = {-12, 12};
  layout.size = {380, 116};
  auto& background = panel.addComponent<Image>();
  background.color = Color(0, 0, 0, 0.65f);
  background.hitTarget = false;
  SceneObject& label = engine.createObject("Stats", &panel);
  auto& labelLayout = label.addComponent<RectLayout>();
  labelLayout.setAnchors({0, 0}, {1, 1});
  // The anchors span the panel, so a negative size is a margin: the text gets 360 by 104.
  labelLayout.size = {-20, -12};
  auto& text = label.addComponent<Text>();
  text.fontSize = 16;
  text.color = Color(0.85f, 1, 0.85f, 1);
  text.hitTarget = false;
  root_ = Ref<SceneObject>(root);
  text_ = Ref<Text>(text);
}

void EngineOverlay::frameUpdate(Engine& engine) {
  if (!visible_ || !text_) return;
  char line[256];
  const auto* render = engine.system<RenderSystem>();
  const RenderStats stats = render ? render->stats() : RenderStats{};
  const FrameTimes& times = engine.frameTimes();
  // snprintf cuts the text at 255 characters and always terminates it, so a long scene name is
  // shortened rather than overrunning the buffer.
  std::snprintf(line, sizeof line,
                "frame %.1f ms (render %.1f ms)\nmedian %.1f, p90 %.1f, p99 %.1f, worst %.1f ms\n"
                "draw calls %d, meshes %d, particles %d\nscene %s",
                stats.frameMilliseconds, stats.renderMilliseconds, times.medianMs(),
                times.percentileMs(0.9), times.percentileMs(0.99), times.worstMs(), stats.drawCalls,
                stats.meshesDrawn, stats.particlesDrawn, engine.activeSceneName().c_str());
  text_->setText(line);
}

}  // namespace blz
