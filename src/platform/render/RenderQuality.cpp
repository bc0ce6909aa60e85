/*
 * Converts quality levels to and from names and stored numbers, relying on the enum's values
 * running from 0 without gaps.
 */
#include "platform/render/RenderQuality.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace blz {

std::string_view RenderQualityNames::name(RenderQuality quality) {
  switch (quality) {
    case RenderQuality::Low:
      return "Low";
    case RenderQuality::Medium:
      return "Medium";
    case RenderQuality::High:
      return "High";
  }
  return "Low";
}

std::optional<RenderQuality> RenderQualityNames::parse(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (int i = 0; i < kRenderQualityCount; ++i) {
    const auto quality = static_cast<RenderQuality>(i);
    std::string candidate(name(quality));
    // Only the first letter is lowered, so names must have no other capitals to be matched.
    candidate[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(candidate[0])));
    if (lower == candidate) return quality;
  }
  return std::nullopt;
}

std::optional<RenderQuality> RenderQualityNames::fromStored(int value) {
  if (value < 0 || value >= kRenderQualityCount) return std::nullopt;
  return static_cast<RenderQuality>(value);
}

RenderQuality RenderQualityNames::next(RenderQuality quality) {
  // Wraps round: High is 2, and (2 + 1) % 3 is 0, Low.
  return static_cast<RenderQuality>((static_cast<int>(quality) + 1) % kRenderQualityCount);
}

}  // namespace blz
