#!/usr/bin/env python3
"""Prints the start-up figures of the program against its two baselines.

Arguments: hyperfine's JSON export, the peak-memory file of scripts/bench-startup.sh (lines
"<program> <max RSS in KiB>"), then the programs: the program, the bare Qt window, the bare
Xlib window. hyperfine ran them in rounds, every program once per round, so each round holds
one figure of each taken close together in time.
"""

import json
import os
import statistics
import sys

WALL_GOAL = 1.0  # program / bare Qt window, wall time
MEMORY_GOAL_MIB = 0.25  # program - bare Qt window, peak memory


def load_times(path, programs):
    """program -> {"wall": [every run], "rounds": [(median wall, mean user+sys) per round]}"""
    figures = {p: {"wall": [], "rounds": []} for p in programs}
    with open(path, encoding="utf-8") as f:
        for result in json.load(f)["results"]:
            figure = figures[result["command"]]
            figure["wall"].extend(result["times"])
            figure["rounds"].append((result["median"], result["user"] + result["system"]))
    return figures


def load_memory(path, programs):
    memory = {p: [] for p in programs}
    with open(path, encoding="utf-8") as f:
        for line in f:
            program, kib = line.rsplit(maxsplit=1)
            memory[program].append(int(kib) / 1024)
    return memory


def main():
    times_path, memory_path, program, qt, xlib = sys.argv[1:6]
    programs = (program, qt, xlib)
    times = load_times(times_path, programs)
    memory = load_memory(memory_path, programs)

    wall = {p: statistics.median(times[p]["wall"]) for p in programs}
    cpu = {p: statistics.median(c for _, c in times[p]["rounds"]) for p in programs}
    rss = {p: statistics.median(memory[p]) for p in programs}

    print(f"{'Program':<20} {'Wall':>9} {'CPU':>9} {'Peak RSS':>10}   runs")
    for p in programs:
        print(f"{os.path.basename(p):<20} {wall[p] * 1e3:6.1f} ms {cpu[p] * 1e3:6.1f} ms "
              f"{rss[p]:6.1f} MiB   {len(times[p]['wall'])}")
    print("Wall: median over all runs; CPU: user+sys, median over the rounds' means; "
          "peak RSS: median over the rounds.")

    print()
    print(f"{'Ratio':<22} {'Wall':>6} {'rounds':>13} {'CPU':>6} {'Peak RSS':>10}  Goal")
    for name, base in (("program / bare Qt", qt), ("program / bare Xlib", xlib)):
        per_round = [a[0] / b[0] for a, b in zip(times[program]["rounds"], times[base]["rounds"])]
        ratio = wall[program] / wall[base]
        extra = rss[program] - rss[base]
        goal = ""
        if base == qt:
            wall_met = "met" if ratio <= WALL_GOAL else "NOT met"
            memory_met = "met" if extra <= MEMORY_GOAL_MIB else "NOT met"
            goal = (f"wall <= {WALL_GOAL}x {wall_met}; "
                    f"memory <= +{MEMORY_GOAL_MIB:.2f} MiB {memory_met}")
        print(f"{name:<22} {ratio:5.2f}x {min(per_round):5.2f}-{max(per_round):4.2f}x "
              f"{cpu[program] / cpu[base]:5.2f}x {extra:+6.2f} MiB  {goal}")
    print("rounds: the least and the greatest wall ratio of one round.")


if __name__ == "__main__":
    main()
