#pragma once

namespace game {

// How long the incident camera holds before the driving view comes back, at a level's call and
// at each task switch alike.
inline constexpr double kIncidentViewSeconds = 7;

}  // namespace game
