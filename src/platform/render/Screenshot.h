#pragma once

#include <filesystem>

#include "platform/render/RgbaImage.h"

namespace blz {

// Saving a drawn frame (see RenderSystem::screenshotNextFrame to get one).
class Screenshot {
 public:
  // Writes `frame` as an opaque PNG, creating the folder if needed; logs the file written, or
  // the failure, and returns whether it worked.
  static bool write(const RgbaImage& frame, const std::filesystem::path& file);
};

}  // namespace blz
