#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs each over a seed corpus made from
# content/: the scene loader (scenes, templates, the build list), a whole content folder (the
# build list, its scenes and every template), the preference database and the input recording
# format. A crash stops with the input under build/fuzz/artifacts/; copy it into
# the target's regression fixtures (tests/fuzz/<target>/), where the test build replays it.
#
#   tools/fuzz.sh 20 fuzz_preferences fuzz_recording   short form (CI): 20 s a target, the
#                            two whose build is small (the content loaders need the whole game)
#   tools/fuzz.sh 600        long form: 10 minutes each of the four targets
#   FUZZ_JOBS=4 tools/fuzz.sh 600   four processes a target
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
fuzzed=("${@:2}")
[ ${#fuzzed[@]} -gt 0 ] || fuzzed=(fuzz_scene_loader fuzz_content_folder fuzz_preferences fuzz_recording)
jobs=${FUZZ_JOBS:-1}
build=${FUZZ_BUILD:-build/fuzz}
# -O1 with line tables: what libFuzzer asks for, and far cheaper to build in CI than -O3.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBLZ_FUZZ=ON -DBLZ_TESTS=OFF \
  -DBLZ_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 >/dev/null
# The recording seed comes from the release build when there is one (CI builds it first).
program=build/release/blazeline
targets=("${fuzzed[@]}")
[ -x "$program" ] || { targets+=(blazeline); program=$build/blazeline; }
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${targets[@]}"

corpus=$build/corpus
mkdir -p "$corpus"/{fuzz_scene_loader,fuzz_content_folder,fuzz_preferences,fuzz_recording} \
  "$build/artifacts"
# Scene loader inputs start with the kind: 0 a scene, 1 a template, 2 the build list.
for f in content/scenes/*.json; do
  [ "$(basename "$f")" = build.json ] && kind='\x02' || kind='\x00'
  { printf "$kind"; cat "$f"; } >"$corpus/fuzz_scene_loader/$(basename "$f")"
done
for f in content/templates/*.json; do
  { printf '\x01'; cat "$f"; } >"$corpus/fuzz_scene_loader/template-$(basename "$f")"
done
# Content folder inputs are packs of files (fuzz/ContentPack.h): the build list with each scene
# or template of content/ up to 64 KB, and the fire's templates (a fire, its steam, a flare-up)
# together.
python3 - content "$corpus/fuzz_content_folder" <<'PY'
import pathlib, sys
content, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
def pack(name, files):
    (out / name).write_bytes(b"".join(b"== " + f.relative_to(content).as_posix().encode() + b"\n" +
                                      f.read_bytes() + b"\n" for f in files))
build = content / "scenes" / "build.json"
for f in sorted(content.glob("*/*.json")):
    if f != build and f.parent.name in ("scenes", "templates") and f.stat().st_size <= 65536:
        pack(f"{f.parent.name}-{f.stem}.pack", [build, f])
pack("fire.pack", [build] + [content / "templates" / f"{t}.json" for t in ("Fire", "Steam", "FlareUp")])
PY
python3 - "$corpus/fuzz_preferences/prefs.sqlite" <<'PY'
import os, sqlite3, sys
path = sys.argv[1]
if os.path.exists(path): os.remove(path)
db = sqlite3.connect(path)
db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
db.executemany("INSERT INTO prefs VALUES (?, ?)", [("Cash", 525), ("Level_Number", 4),
               ("levels_0_3", 1), ("G_Music", 0.5), ("BuyItem_2", 1)])
db.commit()
db.close()
PY
data=$(mktemp -d)
"$program" --headless --fast --monkey 400 --seed 3 --scene MainMenu --data-dir "$data" \
  --record "$corpus/fuzz_recording/monkey.jsonl" >/dev/null 2>&1 || true
rm -rf "$data"
for fixtures in tests/fuzz/*/; do
  target=$(basename "$fixtures")
  cp "$fixtures"* "$corpus/$target/" 2>/dev/null || true
done

root=$(pwd)
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
fuzz() {
  local target=$1
  mkdir -p "$build/logs/$target"
  # Parallel jobs write their logs (fuzz-N.log) into the folder they run in.
  (cd "$build/logs/$target" && "$root/$build/fuzz/$target" "$root/$corpus/$target" \
    -max_total_time="$seconds" "${parallel[@]}" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$root/$build/artifacts/$target-" -print_final_stats=1 \
    2>"$root/$build/$target.log")
}
report() {
  local target=$1 status=$2
  if [ "$status" -ne 0 ]; then
    tail -40 "$build/$target.log" "$build/logs/$target"/*.log 2>/dev/null
    echo "fuzz: $target found a failing input in $build/artifacts/" >&2
    return 1
  fi
  # The target's own log holds the figures of every job (it copies each job's log as it ends).
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build/$target.log" |
    sed "s/^/  /" || true
}
# The targets run side by side when the cores hold all their processes, else one after another,
# so each target gets its seconds of one core per job either way.
failed=0
if [ $((${#fuzzed[@]} * jobs)) -le "$(nproc)" ]; then
  echo "fuzz: ${fuzzed[*]} side by side for $seconds s, $jobs process(es) each"
  pids=()
  for target in "${fuzzed[@]}"; do fuzz "$target" & pids+=($!); done
  for i in "${!fuzzed[@]}"; do
    status=0; wait "${pids[$i]}" || status=$?
    report "${fuzzed[$i]}" "$status" || failed=1
  done
else
  for target in "${fuzzed[@]}"; do
    echo "fuzz: $target for $seconds s on $jobs process(es)"
    status=0; fuzz "$target" || status=$?
    report "$target" "$status" || exit 1
  done
fi
exit "$failed"
