#pragma once

#include <nlohmann/json_fwd.hpp>

#include <glm/vec3.hpp>

#include "platform/core/Math.h"

namespace blz {

enum class FogMode { Off, Linear };

// The light and fog of the active scene, read from the scene file's "settings":
//   "ambient": [r, g, b],
//   "sun": {"direction": [x, y, z], "color": [r, g, b], "intensity": 1},
//   "fog": {"mode": "Linear", "start": 40, "end": 250, "color": [r, g, b]}
// Every key is optional; game code may change the values at run time.
struct SceneLighting {
  struct Sun {
    glm::vec3 direction{-0.35f, -1.0f, -0.45f};  // the way the light travels
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;
  };
  struct Fog {
    FogMode mode = FogMode::Off;
    float start = 40;
    float end = 250;
    Color color{0.7f, 0.78f, 0.85f, 1};
  };

  Color ambient{0.42f, 0.45f, 0.5f, 1};
  Sun sun;
  Fog fog;

  // Starts from the defaults; a value of the wrong form is logged and keeps its default.
  static SceneLighting fromSettings(const nlohmann::json& settings);
};

}  // namespace blz
