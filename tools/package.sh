#!/usr/bin/env bash
# Builds the release game and packs it as a Debian package, build/package/blazeline_*.deb, which
# installs on Debian 12 with `sudo apt install ./blazeline_<version>_amd64.deb` (apt brings the
# runtime libraries the program links). Extra arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLZ_TESTS=OFF -DBLZ_BENCHMARKS=OFF "$@"
cmake --build "$build" -j "${JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/blazeline_*.deb | head -n 1)
echo "$deb ($(du -h "$deb" | cut -f1))"
