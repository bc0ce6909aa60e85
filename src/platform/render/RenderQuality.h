#pragma once

#include <optional>
#include <string_view>

namespace blz {

// How much the renderer spends on a frame. Low is what a software rasteriser can keep at speed;
// Medium sharpens the scene and adds sky and bounce light and the smaller details; High draws
// the scene at full resolution with every detail.
enum class RenderQuality { Low = 0, Medium = 1, High = 2 };
inline constexpr int kRenderQualityCount = 3;

struct RenderQualityNames {
  // The preference the player's choice is kept under (0 Low, 1 Medium, 2 High).
  static constexpr const char* kSettingKey = "engine.render.quality";
  static std::string_view name(RenderQuality quality);
  // "low", "Medium", "HIGH"...; nothing for any other text.
  static std::optional<RenderQuality> parse(std::string_view text);
  // The stored number as a quality; nothing when it is out of range.
  static std::optional<RenderQuality> fromStored(int value);
  static RenderQuality next(RenderQuality quality);
};

}  // namespace blz
