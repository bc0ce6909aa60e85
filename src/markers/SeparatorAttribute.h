#pragma once

#include <string>
#include <utility>

namespace game {

// A heading for the fields registered after it (TypeBuilder::heading): where a type's fields
// are listed, as in the message for a misspelt field of a scene file, they stand under it. An
// empty title ends the heading.
struct SeparatorAttribute {
  std::string title;

  SeparatorAttribute() = default;
  explicit SeparatorAttribute(std::string heading) : title(std::move(heading)) {}
};

}  // namespace game
