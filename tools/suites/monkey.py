#!/usr/bin/env python3
"""Random input: the seeded monkey drives every scene through the game's input path.

Runs `blazeline --monkey EVENTS` again and again (each scene of the build list in turn, levels
chosen at random, seeds counting up) until the events add up to --events. A run fails when it
crashes, a sanitizer reports, a frame stalls past the limit or the game is stuck; its recording
is then kept under --keep for `blazeline --headless --replay FILE`.

Short form (CI):  monkey.py --program build/test/blazeline --events 6000 --per-run 2000
Long form:        monkey.py --program build/release/blazeline --events 1000000 --per-run 20000
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer",
                   "WARNING: ThreadSanitizer")


def scenes(content):
    with open(os.path.join(content, "scenes", "build.json")) as f:
        return [name for name in json.load(f) if isinstance(name, str)]


def failure_of(result, err):
    if result.returncode < 0:
        return f"killed by signal {-result.returncode}"
    for mark in SANITIZER_MARKS:
        if mark in err:
            return "sanitizer: " + next(l for l in err.splitlines() if mark in l).strip()
    if result.returncode != 0:
        return f"exit status {result.returncode}: {result.stdout.strip() or err[-300:]}"
    return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--events", type=int, default=6000)
    parser.add_argument("--per-run", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--content", default=os.path.join(here, "..", "..", "content"))
    parser.add_argument("--keep", default="monkey-failures")
    parser.add_argument("--progress", action="store_true",
                        help="print a line after every run (long forms)")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="blz-monkey-")
    names = scenes(args.content)
    total = runs = frames = 0
    failures = []
    seed = args.seed
    while total < args.events:
        scene = names[runs % len(names)]
        data = os.path.join(work, f"data-{runs // 10}")  # progress builds up over ten runs
        recording = os.path.join(work, f"seed-{seed}.jsonl")
        command = [args.program, "--headless", "--fast", "--monkey", str(args.per_run),
                   "--seed", str(seed), "--scene", scene, "--data-dir", data,
                   "--record", recording]
        if scene == "GamePlay":
            command += ["--level", str(1 + seed % 10)]
        result = subprocess.run(command, capture_output=True, text=True, timeout=1800)
        err = result.stderr
        line = result.stdout.strip().splitlines()[-1] if result.stdout.strip() else ""
        made = int(line.split()[1]) if line.startswith("monkey: ") else 0
        total += max(made, 1)
        if " over " in line:
            frames += int(line.split(" over ")[1].split()[0])
        problem = failure_of(result, err)
        if problem:
            os.makedirs(args.keep, exist_ok=True)
            kept = os.path.join(args.keep, f"seed-{seed}-{scene}.jsonl")
            shutil.copyfile(recording, kept)
            failures.append(f"seed {seed} in {scene}: {problem}; replay: {args.program} "
                            f"--headless --replay {kept}")
        os.remove(recording)
        if args.progress:
            print(f"run {runs + 1} seed {seed} {scene}: {line or problem}; {total} events so far",
                  flush=True)
        runs += 1
        seed += 1
    shutil.rmtree(work, ignore_errors=True)
    print(f"monkey: {total} events in {runs} runs over {frames} frames, "
          f"{len(failures)} failures")
    for failure in failures:
        print("  " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
