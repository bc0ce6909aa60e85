#pragma once

#include <filesystem>
#include <memory>

#include <glm/vec4.hpp>

#include "platform/ui/UiImage.h"

namespace blz {

// A picture an Image draws: a PNG of content/ui/ or one of the built-in shapes. A sprite with
// a border (left, top, right, bottom, in the sprite's pixels) is drawn nine-sliced: the corners
// keep their size and the edges and middle stretch, so a rounded rectangle stays round.
struct Sprite {
  UiImage image;
  glm::vec4 border{0};

  bool sliced() const { return border != glm::vec4(0); }
  // The PNG at `file`, premultiplied; null (and one log line) when it cannot be read.
  static std::shared_ptr<Sprite> loadPng(const std::filesystem::path& file);
};

}  // namespace blz
