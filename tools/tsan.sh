#!/usr/bin/env bash
# ThreadSanitizer build of the tests (build/tsan) for the code that runs off the main thread:
# the navigation mesh's worker threads, the ad network's worker and the main-thread queue.
#
#   tools/tsan.sh                  short form (CI): the test programs of those modules
#   tools/tsan.sh all              long form: the whole suite
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/tsan
# Line tables only (-g1): enough for the reports' stacks, a fraction of full debug information.
# Eight sources to a unit, as in the test build.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g1 -DBLZ_TSAN=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 -DBLZ_BENCHMARKS=OFF >/dev/null
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(pwd)/tools/tsan.supp"
if [ "${1:-}" = all ]; then
  cmake --build "$build" -j "${JOBS:-$(nproc)}"
  ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}"
  exit
fi
# Test programs of the threaded modules that exist in this tree.
known=$(cmake --build "$build" --target help)
targets=()
for t in test_nav test_core test_ads test_monetisation; do
  grep -q "^$t:" <<<"$known" && targets+=("$t")
done
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]}"
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}" \
  -R '^(Nav|Lifecycle|Routine|Scenes|Ad|Banner|Interstitial|Rewarded|Analytics)'
