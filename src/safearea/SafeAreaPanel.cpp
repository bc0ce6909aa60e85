/*
 * Copies the safe area to a Canvas on the same object or, failing that, turns it into anchors on
 * its RectLayout, and repeats this only when the area changes.
 */
#include "safearea/SafeAreaPanel.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "safearea/SafeAreaDetection.h"

namespace game {

void SafeAreaPanel::onFirstFrame() {
  fit();
}

void SafeAreaPanel::onLateFrame() {
  fit();
}

void SafeAreaPanel::fit() {
  const auto* detection = object().findInAncestors<SafeAreaDetection>();
  const glm::vec4 area =
      detection ? detection->safeArea() : SafeAreaDetection::currentSafeArea(engine());
  // A detection that has not measured yet returns zero width and height; skipping that leaves
  // fitted_ alone, so a later frame tries again.
  if (area == fitted_ || area.z <= 0 || area.w <= 0) return;
  if (auto* canvas = object().component<blz::Canvas>()) {
    fitted_ = area;
    canvas->contentArea = area;
    return;
  }
  auto* rect = object().component<blz::RectLayout>();
  if (!rect) throw blz::MissingObjectError("SafeAreaPanel needs a RectLayout or a Canvas");
  fitted_ = area;
  const blz::Screen& screen = engine().screen();
  const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
  // Anchors are fractions of the screen: (0, 100, 1000, 1900) on 1000x2000 gives low (0, 0.05) and
  // high (1, 1).
  rect->anchorLow = glm::vec2(area.x, area.y) / size;
  rect->anchorHigh = glm::vec2(area.x + area.z, area.y + area.w) / size;
  rect->size = {0, 0};
  rect->pivotOffset = {0, 0};
}

}  // namespace game
