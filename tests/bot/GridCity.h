#pragma once

#include <glm/vec3.hpp>

#include "bot/RoadNetwork.h"

// A square grid of roads like the game's city: `lines` roads each way, `spacing` metres apart,
// centred on the origin. Junction i * lines + j sits at column j, row i.
inline void buildGrid(game::RoadNetwork& roads, int lines = 3, float spacing = 90) {
  const float half = spacing * static_cast<float>(lines - 1) / 2;
  for (int row = 0; row < lines; ++row)
    for (int column = 0; column < lines; ++column)
      roads.junctions.push_back({-half + spacing * column, 0, -half + spacing * row});
  for (int row = 0; row < lines; ++row)
    for (int column = 0; column < lines; ++column) {
      const int at = row * lines + column;
      if (column + 1 < lines) roads.links.push_back({at, at + 1});
      if (row + 1 < lines) roads.links.push_back({at, at + lines});
    }
}
