/*
 * Saves a copy of the frame with each alpha byte set to 255, leaving the caller's pixels
 * untouched.
 */
#include "platform/render/Screenshot.h"

#include <system_error>

#include "platform/core/Log.h"

namespace blz {

bool Screenshot::write(const RgbaImage& frame, const std::filesystem::path& file) {
  RgbaImage opaque = frame;
  for (std::size_t i = 3; i < opaque.pixels.size(); i += 4) opaque.pixels[i] = 255;
  // A folder that cannot be made is not reported here: writePng's result alone decides the
  // outcome.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  if (!opaque.writePng(file)) {
    Log::error("screenshot could not be written to " + file.string());
    return false;
  }
  Log::info("screenshot written to " + file.string());
  return true;
}

}  // namespace blz
