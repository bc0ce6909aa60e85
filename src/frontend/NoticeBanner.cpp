/*
 * Each frame mirrors the device's current notice into a label and shows the panel only while there
 * is one.
 */
#include "frontend/NoticeBanner.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"

namespace game {

void NoticeBanner::onFrame() {
  const auto* device = engine().findService<blz::Device>();
  const auto notice = device ? device->notice() : std::nullopt;
  // The comparison avoids setting unchanged text every frame.
  if (notice && label && label->text() != *notice) label->setText(*notice);
  if (panel && panel->activeFlag() != notice.has_value()) panel->setActive(notice.has_value());
}

}  // namespace game
