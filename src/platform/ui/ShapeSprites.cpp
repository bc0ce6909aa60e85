#include "platform/ui/ShapeSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace blz {
namespace {

// How much of each pixel is inside, from 4x4 samples of `inside` over [0, 1] x [0, 1]
// (y down). The result is white, premultiplied.
Sprite rasterize(int size, const std::function<bool(float x, float y)>& inside) {
  constexpr int kSamples = 4;
  Sprite sprite;
  sprite.image = UiImage(size, size);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits +=
              inside((px + (sx + 0.5f) / kSamples) / size, (py + (sy + 0.5f) / kSamples) / size);
      const auto value = static_cast<std::uint8_t>(hits * 255 / (kSamples * kSamples));
      std::uint8_t* p = sprite.image.pixel(px, py);
      p[0] = p[1] = p[2] = p[3] = value;
    }
  }
  return sprite;
}

Sprite roundedRectangle() {
  constexpr int kSize = 48;
  constexpr float kRadius = 16.0f / kSize;
  Sprite sprite = rasterize(kSize, [](float x, float y) {
    const float dx = std::max({kRadius - x, x - (1 - kRadius), 0.0f});
    const float dy = std::max({kRadius - y, y - (1 - kRadius), 0.0f});
    return dx * dx + dy * dy <= kRadius * kRadius;
  });
  sprite.border = glm::vec4(16);
  return sprite;
}

Sprite circle() {
  return rasterize(64, [](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    return dx * dx + dy * dy <= 0.25f;
  });
}

Sprite heart() {
  // The classic sextic heart curve (x^2 + y^2 - 1)^3 = x^2 y^3, y up, fitted to the square.
  return rasterize(64, [](float x, float y) {
    const float u = (x - 0.5f) * 2.6f;
    const float v = (0.55f - y) * 2.6f;
    const float a = u * u + v * v - 1;
    return a * a * a - u * u * v * v * v <= 0;
  });
}

Sprite arrow() {
  // A shaft from the left edge and a head whose tip touches the right edge.
  return rasterize(64, [](float x, float y) {
    const float fromAxis = std::abs(y - 0.5f);
    if (x < 0.55f) return x >= 0.05f && fromAxis <= 0.14f;
    return x <= 0.95f && fromAxis <= 0.42f * (0.95f - x) / 0.4f;
  });
}

Sprite corner() {
  return rasterize(64, [](float x, float y) {
    const float dx = 1 - x, dy = 1 - y;
    return dx * dx + dy * dy > 1;
  });
}

}  // namespace

const Sprite* ShapeSprites::get(ImageShape shape) {
  static const std::array<Sprite, 5> shapes = {roundedRectangle(), circle(), heart(), arrow(),
                                               corner()};
  switch (shape) {
    case ImageShape::Rectangle:
      return nullptr;
    case ImageShape::RoundedRectangle:
      return &shapes[0];
    case ImageShape::Circle:
      return &shapes[1];
    case ImageShape::Heart:
      return &shapes[2];
    case ImageShape::Arrow:
      return &shapes[3];
    case ImageShape::Corner:
      return &shapes[4];
  }
  return nullptr;
}

}  // namespace blz
