#!/usr/bin/env python3
"""Crash safety: the game killed (SIGKILL) at random moments while the bot plays and saves.

Each cycle starts the program on one data folder, lets it run for a random time and kills it.
After every cycle the store must open intact (SQLite's integrity check, and the game itself
must not find it damaged), and nothing gained may be lost: unlocked levels stay unlocked, owned
items stay owned, and cash never goes down (the bot only earns).

The kill comes at a random moment within the time a whole run of that level last took (before
one has ended, within --longest), so kills land in start-up, play and the saving at the end alike.

Short form (CI):  crash_safety.py --program build/test/blazeline --cycles 6
Long form:        crash_safety.py --program build/release/blazeline --kills 1000
"""
import argparse
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

GAINS = ("levels_", "BuyItem_")


class CannotCheck(Exception):
    """The check itself could not read the store (a full disk on this machine), which says
    nothing about damage."""


def read_store(path):
    """The store's values after an integrity check; raises on any damage."""
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchall()
        if verdict != [("ok",)]:
            raise RuntimeError(f"integrity check: {verdict}")
        return dict(db.execute("SELECT key, value FROM prefs").fetchall())
    except sqlite3.OperationalError as error:
        if "disk I/O error" in str(error) or "full" in str(error):
            raise CannotCheck(str(error)) from error
        raise
    finally:
        db.close()


def read_store_when_possible(path):
    """Waits up to two minutes for a full disk to take the check's own files."""
    for _ in range(24):
        try:
            return read_store(path)
        except CannotCheck:
            time.sleep(5)
    return read_store(path)


def check_kept(before, after):
    problems = []
    for key, value in before.items():
        if key.startswith(GAINS) and value == 1 and after.get(key) != 1:
            problems.append(f"{key} went from 1 to {after.get(key)}")
    if after.get("Cash", 0) < before.get("Cash", 0):
        problems.append(f"Cash went down from {before.get('Cash')} to {after.get('Cash')}")
    return problems


def run_cycle(program, data, level, seed, kill_after):
    command = [program, "--headless", "--autoplay", "--fast", "--level", str(level),
               "--seed", str(seed), "--data-dir", data]
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        process.wait(timeout=kill_after)
        return "ended", time.monotonic() - started
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.wait()
        return "killed", time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--cycles", type=int, default=8)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--kills", type=int, default=0,
                        help="run until this many runs were killed (instead of --cycles)")
    parser.add_argument("--longest", type=float, default=4.0,
                        help="longest wait before the kill until a run of the level has ended, "
                             "in seconds")
    parser.add_argument("--complete-every", type=int, default=3,
                        help="every Nth cycle plays its level to the end, so there is progress "
                             "to lose")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    data = tempfile.mkdtemp(prefix="blz-crash-safety-")
    result = play_cycles(args, rng, data)
    if result == 0:
        shutil.rmtree(data, ignore_errors=True)
    else:
        print(f"the data folder is kept for a look: {data}")
    return result


def play_cycles(args, rng, data):
    store = os.path.join(data, "prefs.sqlite")
    kept = {}
    kills = ends = cycle = 0
    whole_run = {}  # seconds the last run of each level took from start to its own end
    while (kills < args.kills) if args.kills else (cycle < args.cycles):
        cycle += 1
        level = rng.randint(1, 10)
        kill_after = rng.uniform(0.05, whole_run.get(level, args.longest))
        if cycle % args.complete_every == 0:
            kill_after = 300
        how, seconds = run_cycle(args.program, data, level, rng.randint(1, 1 << 30), kill_after)
        kills += how == "killed"
        ends += how == "ended"
        if how == "ended":
            whole_run[level] = seconds
        if not os.path.exists(store):
            continue
        try:
            values = read_store_when_possible(store)
        except CannotCheck as error:
            print(f"cycle {cycle}: the store could not be checked: {error} "
                  f"({shutil.disk_usage(data).free // 1000000} MB free)")
            return 2
        except Exception as error:  # any damage ends the suite
            print(f"cycle {cycle}: the store is damaged after a {how} run: {error}")
            return 1
        log = os.path.join(data, "blazeline.log")
        if os.path.exists(log) and "is damaged" in open(log, errors="replace").read():
            print(f"cycle {cycle}: the game found its store damaged (see {log})")
            return 1
        problems = check_kept(kept, values)
        if problems:
            print(f"cycle {cycle} (level {level}, {how} after {seconds:.2f} s): " +
                  "; ".join(problems))
            return 1
        kept = values
        if cycle % 100 == 0:
            print(f"crash safety: {cycle} cycles ({kills} killed, {ends} ended), store intact",
                  flush=True)
    unlocked = sum(1 for k, v in kept.items() if k.startswith("levels_") and v == 1)
    print(f"crash safety: {cycle} cycles ({kills} killed, {ends} ended), store intact every "
          f"time, {unlocked} levels unlocked and cash {kept.get('Cash', 0)} kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
