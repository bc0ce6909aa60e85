#pragma once

#include <string>

namespace blz {

// A trigger is a bool that the transition it fires sets back to false.
enum class AnimParameterType { Bool, Integer, Trigger };

// A named value that transitions test; set by game code.
struct AnimParameter {
  std::string name;
  AnimParameterType type = AnimParameterType::Bool;
  bool defaultBool = false;
  int defaultInteger = 0;
};

}  // namespace blz
