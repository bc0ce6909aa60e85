#!/usr/bin/env python3
"""Soak: the bot plays level after level (`blazeline --soak`), split over a few processes.

Each process plays its share of the levels (all ten in turn) in one run on a data folder of its
own, with seeds far apart from the others'. The suite fails when a level fails, a process ends
badly or a sanitizer reports. It prints each process's memory over its first and last hundred
levels: a leak across scene loads shows as the last above the first.

Long form:  soak.py --program build/asan-release/blazeline --levels 1000 --processes 3
(an -O1 build with -DBLZ_SANITIZE=ON, see the README, plays a level about seven times faster
than the test build)
"""
import argparse
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer")
# The first process starts from a store another program wrote: its cash as the text '790' and a
# blob under a key of its own. The cash must grow from 790 and the blob stay as it was.
SEEDED_CASH = 790
SEEDED_BLOB = b"\x01\x02"


def seed_store(data):
    os.makedirs(data, exist_ok=True)
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite"))
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
    db.executemany("INSERT INTO prefs VALUES (?, ?)",
                   [("Cash", str(SEEDED_CASH)), ("soak_blob", SEEDED_BLOB)])
    db.commit()
    db.close()


def seeded_store_problem(data, levels):
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite"))
    values = dict(db.execute("SELECT key, value FROM prefs"))
    db.close()
    cash = values.get("Cash")
    if not isinstance(cash, int) or cash < SEEDED_CASH + 100 * levels:
        return f"cash {cash!r} did not grow from the stored '{SEEDED_CASH}' by {levels} levels"
    if values.get("soak_blob") != SEEDED_BLOB:
        return f"the stored blob became {values.get('soak_blob')!r}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--levels", type=int, default=20)
    parser.add_argument("--processes", type=int, default=2)
    parser.add_argument("--seed", type=int, default=100000)
    parser.add_argument("--keep", help="folder for each process's data and output")
    args = parser.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="blz-soak-")
    share = -(-args.levels // args.processes)
    runs = []
    for index in range(args.processes):
        folder = os.path.join(work, f"process-{index + 1}")
        os.makedirs(folder, exist_ok=True)
        seed = args.seed + index * 100000
        if index == 0:
            seed_store(os.path.join(folder, "data"))
        command = [args.program, "--headless", "--fast", "--soak", str(share), "--seed",
                   str(seed), "--data-dir", os.path.join(folder, "data")]
        out = open(os.path.join(folder, "out.log"), "w")
        err = open(os.path.join(folder, "err.log"), "w")
        runs.append((folder, seed, subprocess.Popen(command, stdout=out, stderr=err), out, err))
    problems = []
    for index, (folder, seed, process, out, err) in enumerate(runs):
        process.wait()
        out.close()
        err.close()
        summary = [l for l in open(os.path.join(folder, "out.log")) if l.startswith("soak: ")]
        print(f"seed {seed}: {summary[-1].strip() if summary else 'no summary'}", flush=True)
        errors = open(os.path.join(folder, "err.log"), errors="replace").read()
        reports = sum(errors.count(mark) for mark in SANITIZER_MARKS)
        if reports:
            problems.append(f"seed {seed}: {reports} sanitizer reports (see {folder}/err.log)")
        if process.returncode != 0:
            problems.append(f"seed {seed}: exit status {process.returncode} (see {folder})")
        elif index == 0:
            store = seeded_store_problem(os.path.join(folder, "data"), share)
            if store:
                problems.append(f"seed {seed}: {store} (see {folder})")
    for problem in problems:
        print("  " + problem)
    if not args.keep and not problems:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
