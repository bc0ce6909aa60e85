#pragma once

#include <glm/vec2.hpp>

#include "platform/core/AssetLibrary.h"
#include "platform/core/Math.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Texture.h"

namespace blz {

// How a surface looks. Held by value: every renderer has its own copy, so changing one
// renderer's colour changes no other.
struct Material {
  Color color{1, 1, 1, 1};
  // Light the surface gives off itself, added after lighting (alpha is ignored).
  Color emission{0, 0, 0, 1};
  AssetRef<Texture> mainTexture;
  glm::vec2 tiling{1, 1};
  glm::vec2 offset{0, 0};
  BlendMode blend = BlendMode::Opaque;
};

}  // namespace blz
