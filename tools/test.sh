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

# Line tables are all the sanitizers' reports need; -Og runs the bot's long levels about four
# times faster than -O0 and keeps the reports' lines; sources are compiled eight to a unit, which
# parses each header once for the eight. The release build below compiles every file on its own,
# so a file that leans on another's includes still fails there.
echo "test: sanitizer debug build"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -Og" \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 -DBLZ_SANITIZE=ON -DBLZ_WERROR=ON >/dev/null
cmake --build build/test -j "$jobs"

# The release build runs no tests here, so it compiles none, nor the benchmarks the test build
# has compiled: the game and the optimiser's warnings.
echo "test: release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLZ_WERROR=ON -DBLZ_TESTS=OFF \
  -DBLZ_BENCHMARKS=OFF >/dev/null
cmake --build build/release -j "$jobs"

# A GL context can always be made here (SDL's offscreen driver), so window tests may not skip.
echo "test: suite"
BLZ_REQUIRE_GL=1 ctest --test-dir build/test --output-on-failure -j "$jobs" "$@"
