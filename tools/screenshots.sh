#!/usr/bin/env bash
# Draws the game's screenshots from the game itself, each from a fresh data folder, a fixed seed
# and a fixed moment of game time, so the same build draws the same pictures:
#
#   tools/screenshots.sh              every shot into build/screenshots/
#   tools/screenshots.sh DIR [NAME…]  into DIR, only the shots named (e.g. level1-fire-16x9)
#   EXTRA_FLAGS="--quality high" tools/screenshots.sh DIR   every shot with these flags too
#
# The shots that show the game best are copied into docs/screenshots/ by hand and linked from
# the README. Windows draw through SDL's offscreen driver: no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
shift || true
program=${PROGRAM:-build/release/blazeline}
if [ -z "${PROGRAM:-}" ]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release -j "${JOBS:-$(nproc)}" --target blazeline
fi
mkdir -p "$out"

# name | window | game seconds | flags
shots=$(cat <<'LIST'
splash-16x9                    | 1280x720 |  2.5 | --scene Splash
newplayer-consent-16x9         | 1280x720 |  5   | --autoplay
newplayer-consent-4x3          |  960x720 |  5   | --autoplay
newplayer-demo-16x9            | 1280x720 | 30   | --autoplay
menu-16x9                      | 1280x720 |  3   | --no-splash-wait
menu-19.5x9                    | 1560x720 |  3   | --no-splash-wait
menu-4x3                       |  960x720 |  3   | --no-splash-wait
garage-banner-16x9             | 1280x720 | 20   | --autoplay --garage
garage-banner-19.5x9           | 1560x720 | 20   | --autoplay --garage
garage-banner-4x3              |  960x720 | 20   | --autoplay --garage
level1-station-16x9            | 1280x720 |  3   | --autoplay --level 1
level1-station-19.5x9          | 1560x720 |  3   | --autoplay --level 1
level1-station-4x3             |  960x720 |  3   | --autoplay --level 1
level1-call-16x9               | 1280x720 | 12   | --autoplay --level 1
level1-driving-16x9            | 1280x720 | 30   | --autoplay --level 1
level1-driving-19.5x9          | 1560x720 | 30   | --autoplay --level 1
level1-driving-4x3             |  960x720 | 30   | --autoplay --level 1
level1-parking-16x9            | 1280x720 | 33   | --autoplay --level 1
level1-parking-19.5x9          | 1560x720 | 33   | --autoplay --level 1
level1-parking-4x3             |  960x720 | 33   | --autoplay --level 1
level1-splash-16x9             | 1280x720 | 36   | --autoplay --level 1
level1-steam-16x9              | 1280x720 | 41   | --autoplay --level 1
level1-fire-16x9               | 1280x720 | 36   | --autoplay --level 1
level1-complete-16x9           | 1280x720 | 47.8 | --autoplay --level 1 --ads nofill
level1-complete-19.5x9         | 1560x720 | 47.8 | --autoplay --level 1 --ads nofill
level1-complete-4x3            |  960x720 | 47.8 | --autoplay --level 1 --ads nofill
level1-fire-19.5x9             | 1560x720 | 36   | --autoplay --level 1
level1-fire-4x3                |  960x720 | 36   | --autoplay --level 1
level1-debug-view-16x9         | 1280x720 | 30   | --autoplay --level 1 --debug-view
level1-safe-area-19.5x9        | 1560x720 | 30   | --autoplay --level 1 --safe-area
level2-pointer-16x9            | 1280x720 | 30   | --autoplay --level 2 --stand-still
level2-pointer-19.5x9          | 1560x720 | 30   | --autoplay --level 2 --stand-still
level2-pointer-4x3             |  960x720 | 30   | --autoplay --level 2 --stand-still
level2-failed-16x9             | 1280x720 | 121  | --autoplay --level 2 --stand-still --ads nofill
level2-failed-19.5x9           | 1560x720 | 121  | --autoplay --level 2 --stand-still --ads nofill
level2-failed-4x3              |  960x720 | 121  | --autoplay --level 2 --stand-still --ads nofill
level3-desert-16x9             | 1280x720 | 40   | --autoplay --level 3
level3-desert-19.5x9           | 1560x720 | 40   | --autoplay --level 3
level3-desert-4x3              |  960x720 | 40   | --autoplay --level 3
level5-subway-16x9             | 1280x720 | 22   | --autoplay --level 5
level5-subway-19.5x9           | 1560x720 | 22   | --autoplay --level 5
level5-subway-4x3              |  960x720 | 22   | --autoplay --level 5
level6-dumpyard-16x9           | 1280x720 | 75   | --autoplay --level 6
level7-beach-16x9              | 1280x720 | 40   | --autoplay --level 7
level7-beach-19.5x9            | 1560x720 | 40   | --autoplay --level 7
level7-beach-4x3               |  960x720 | 40   | --autoplay --level 7
level8-waves-16x9              | 1280x720 | 70   | --autoplay --level 8
level10-16x9                   | 1280x720 | 40   | --autoplay --level 10
LIST
)

shoot() {
  local name=$1 window=$2 at=$3 flags=$4 data
  data=$(mktemp -d)
  # shellcheck disable=SC2086 # the flags are words
  rm -f "$out/$name.png"
  # The bot's status says how its level went; stopped for the picture, it is never "complete".
  SDL_VIDEODRIVER=offscreen "$program" --seed 1 --fast --data-dir "$data" --window "$window" \
    --screenshot "$out/$name.png" --at "$at" $flags ${EXTRA_FLAGS:-} >"$data/out.log" 2>&1 || true
  if [ -s "$out/$name.png" ]; then
    echo "screenshots: $out/$name.png"
  else
    echo "screenshots: $name failed:" >&2
    tail -5 "$data/out.log" >&2
  fi
  rm -rf "$data"
}

wanted=" $* "
pids=()
while IFS='|' read -r name window at flags; do
  name=$(xargs <<<"$name")
  [ $# -eq 0 ] || [[ $wanted == *" $name "* ]] || continue
  shoot "$name" "$(xargs <<<"$window")" "$(xargs <<<"$at")" "$(xargs <<<"$flags")" &
  pids+=($!)
  # A few at a time: each draws with the software renderer's threads.
  if [ ${#pids[@]} -ge "${SHOTS_AT_ONCE:-4}" ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
done <<<"$shots"
wait
