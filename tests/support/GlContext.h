#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace blz::test {

// CI sets BLZ_REQUIRE_GL=1: there a GL context can always be made (SDL's offscreen driver over
// Mesa), so a window test that gets none has found a fault rather than a bare machine.
inline bool glContextRequired() {
  const char* value = std::getenv("BLZ_REQUIRE_GL");
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

}  // namespace blz::test

// In a test body or SetUp: skips the test when `available` is false, or fails it where a GL
// context is required.
#define BLZ_NEEDS_GL(available, what)                                                           \
  do {                                                                                          \
    if (!(available)) {                                                                         \
      if (::blz::test::glContextRequired()) GTEST_FAIL() << what << " (BLZ_REQUIRE_GL is set)"; \
      GTEST_SKIP() << what;                                                                     \
    }                                                                                           \
  } while (false)
