#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace game {

// One truck of the garage, as the scene describes it: its name, price, three ratings (0 to 100)
// and where it stands for the garage camera.
struct SelectedModelCharacteristics {
  std::string Name;
  float FireRate = 0;
  float Damage = 0;
  float Capacity = 0;
  int Price = 0;
  glm::vec3 itemPos{0};
};

}  // namespace game
