#!/usr/bin/env python3
"""Margins: the bot plays levels over many seeds and says how each run ended and how much it
had left.

Each run is `blazeline --headless --fast --autoplay --level N --seed S` on a fresh data folder
of its own; `--novice` makes the bot a beginner (the screen alone, late and unsteady). It
prints the bot's closing line for every run, then per level: completed runs, the average share
of the clock left, and the average hearts lost.

    margins.py --program build/release/blazeline --levels 1,2 --seeds 20 --novice
    margins.py --program build/release/blazeline --levels all --seeds 5
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

RESULT = re.compile(r"level (\d+) (completed|failed \((?P<why>[^)]*)\)): "
                    r"(?:(?P<left>[\d.]+) s left|no clock).*?(?:, (?P<hearts>\d+) hearts? left)?$")
HEARTS = 3


def play(program, level, seed, novice, work):
    data = os.path.join(work, f"level{level}-seed{seed}")
    command = [program, "--headless", "--fast", "--autoplay", "--level", str(level), "--seed",
               str(seed), "--data-dir", data]
    if novice:
        command.append("--novice")
    run = subprocess.run(command, capture_output=True, text=True, errors="replace")
    lines = [l.strip() for l in run.stdout.splitlines() if RESULT.match(l.strip())]
    result = RESULT.match(lines[-1]) if lines else None
    shutil.rmtree(data, ignore_errors=True)
    return level, seed, result, run.returncode


def summarise(level, runs, clocks):
    done = [r for _, _, r, _ in runs if r and r.group(2) == "completed"]
    line = f"level {level}: {len(done)}/{len(runs)} completed"
    if done and done[0].group("left") is not None and clocks.get(level):
        share = sum(float(r.group("left")) for r in done) / len(done) / clocks[level]
        line += f", {share:.0%} of the {clocks[level]:.0f} s clock left on average"
    hearts = [int(r.group("hearts")) for _, _, r, _ in runs if r and r.group("hearts") is not None]
    if hearts:
        line += f", {sum(HEARTS - h for h in hearts) / len(hearts):.2f} hearts lost on average"
    whys = {}
    for _, _, r, _ in runs:
        why = "no result" if not r else r.group("why")
        if why:
            whys[why] = whys.get(why, 0) + 1
    if whys:
        line += " (" + ", ".join(f"{n} {why}" for why, n in sorted(whys.items())) + ")"
    return line


def level_clocks(content):
    """Each level's clock in seconds, from the gameplay template's level table."""
    path = os.path.join(content, "templates", "ActualGame.json")
    text = open(path).read()
    text = "\n".join(l for l in text.splitlines() if not l.lstrip().startswith("//"))
    clocks = {}

    def walk(node):
        if isinstance(node, dict):
            if node.get("type") == "gameManager" and "AllLevelsData" in node:
                for i, entry in enumerate(node["AllLevelsData"]):
                    if entry.get("IfLevelConsistTime"):
                        clocks[i + 1] = float(entry.get("LevelsTime", 0))
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)
    walk(json.loads(text))
    return clocks


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--levels", default="1", help="comma-separated level numbers, or all")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--novice", action="store_true")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--content", default="content")
    args = parser.parse_args()
    levels = list(range(1, 11)) if args.levels == "all" else [int(l) for l in args.levels.split(",")]
    try:
        clocks = level_clocks(args.content)
    except (OSError, ValueError) as error:
        print(f"no level clocks ({error}): shares of the clock left are left out", file=sys.stderr)
        clocks = {}
    work = tempfile.mkdtemp(prefix="blz-margins-")
    jobs = [(l, s) for l in levels for s in range(args.first_seed, args.first_seed + args.seeds)]
    results = {l: [] for l in levels}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(play, args.program, l, s, args.novice, work) for l, s in jobs]
        for future in concurrent.futures.as_completed(futures):
            level, seed, result, status = future.result()
            results[level].append((level, seed, result, status))
            said = result.group(0) if result else f"no result (exit status {status})"
            print(f"seed {seed}: {said}", flush=True)
    shutil.rmtree(work, ignore_errors=True)
    who = "novice" if args.novice else "bot"
    for level in levels:
        print(f"{who} {summarise(level, sorted(results[level], key=lambda r: r[1]), clocks)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
