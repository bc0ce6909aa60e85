#pragma once

namespace blz {

// The size of the frame being drawn in pixels: the window's drawable size, or the 1280x720
// virtual screen of headless runs. UI layout, cameras and pointer input all read it.
struct Screen {
  int width = 1280;
  int height = 720;
  float aspect() const {
    return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  }
};

}  // namespace blz
