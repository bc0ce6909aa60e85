/*
 * Asks for the current safe area on the first frame and every late frame, and keeps the last
 * result for safeArea() to hand out.
 */
#include "safearea/SafeAreaDetection.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/DisplayCutout.h"

namespace game {

glm::vec4 SafeAreaDetection::currentSafeArea(const blz::Engine& engine) {
  const blz::Screen& screen = engine.screen();
  if (const auto* cutout = engine.findService<blz::DisplayCutout>())
    return cutout->safeArea(screen);
  return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void SafeAreaDetection::onFirstFrame() {
  refresh();
}

// Late, so that a window resized in this frame is fitted before it is drawn.
void SafeAreaDetection::onLateFrame() {
  refresh();
}

void SafeAreaDetection::refresh() {
  const glm::vec4 now = currentSafeArea(engine());
  // safeArea_ starts as zeros, which are not a measurement, so known_ tells whether a comparison
  // means anything.
  if (known_ && now == safeArea_) return;
  const bool first = !known_;
  safeArea_ = now;
  known_ = true;
  // A first result covering the whole screen is stored but not logged. On a 1080x1920 screen, a
  // later change to (0, 80, 1080, 1840) logs "Safe area: 0,80 1080x1840".
  if (first && now == glm::vec4(0, 0, engine().screen().width, engine().screen().height)) return;
  blz::Log::info("Safe area: " + std::to_string(static_cast<int>(now.x)) + "," +
                 std::to_string(static_cast<int>(now.y)) + " " +
                 std::to_string(static_cast<int>(now.z)) + "x" +
                 std::to_string(static_cast<int>(now.w)));
}

}  // namespace game
