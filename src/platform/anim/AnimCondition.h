#pragma once

#include <string>

namespace blz {

// IsTrue and IsFalse test bools and triggers; the others compare an integer with `value`.
enum class AnimConditionMode { IsTrue, IsFalse, Equals, NotEqual, Greater, Less };

struct AnimCondition {
  std::string parameter;
  AnimConditionMode mode = AnimConditionMode::IsTrue;
  int value = 0;
};

}  // namespace blz
