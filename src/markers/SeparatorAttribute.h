#pragma once

#include <string>
#include <utility>

namespace game {

// A heading that groups the fields after it where a scene's fields are listed (the scene
// files' "separator" comments, the debug view's field lists).
struct SeparatorAttribute {
  std::string title;

  SeparatorAttribute() = default;
  explicit SeparatorAttribute(std::string heading) : title(std::move(heading)) {}
};

}  // namespace game
