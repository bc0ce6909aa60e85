#pragma once

#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace blz {

// A walkable route over the navigation mesh: the corners where it turns, from its start to its
// end, both on the mesh.
struct NavPath {
  std::vector<glm::vec3> corners;
  // False when the destination cannot be reached and the route ends as near to it as it can.
  bool complete = true;

  float length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
      total += glm::distance(corners[i - 1], corners[i]);
    return total;
  }
};

}  // namespace blz
