#!/usr/bin/env bash
# Installs what is missing, checks the C++ formatting, builds the sanitizer test build and the
# release build with warnings as errors, and runs the whole test suite. CI runs this on a clean
# checkout (.ci/run). Extra arguments go to ctest; JOBS sets the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=${JOBS:-$(nproc)}

echo "test: formatting (.clang-format)"
find src tests bench tools fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 clang-format --dry-run --Werror

echo "test: sanitizer debug build"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBLZ_SANITIZE=ON -DBLZ_WERROR=ON >/dev/null
cmake --build build/test -j "$jobs"

# The release build runs no tests here, so it compiles none: the game, its benchmarks and the
# optimiser's warnings.
echo "test: release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLZ_WERROR=ON -DBLZ_TESTS=OFF >/dev/null
cmake --build build/release -j "$jobs"

# A GL context can always be made here (SDL's offscreen driver), so window tests may not skip.
echo "test: suite"
BLZ_REQUIRE_GL=1 ctest --test-dir build/test --output-on-failure -j "$jobs" "$@"
