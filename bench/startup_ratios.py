#!/usr/bin/env python3
"""Prints the start-up figures of the program against its baselines on one platform, with goals.

Arguments: the platform (x11, wayland or sway), hyperfine's JSON export, the folder of memory
snapshots of scripts/bench-startup.sh (<program>.<round>: a line "VmHWM: <kB> kB", then
/proc/self/smaps at the first paint), then the programs: the program, the bare Qt window and, on
X11, the bare Xlib window. hyperfine ran them in rounds, every program in turn in each round, so
a ratio is taken within one round and the rounds give its spread.

A goal is met only when the 90th percentile of its per-round figure meets it, and missed only when
the 10th percentile misses it; in between the run cannot tell, and says so.
"""

import collections
import json
import os
import re
import statistics
import sys

# Goals per platform: the program's time as a multiple of the bare Qt window's, and its peak
# memory at the first paint, either over the bare Qt window's or in all.
GOALS = {
    "x11": {"time": 1.00, "memory_over_qt_kib": 128},
    # weston draws no frames: the program keeps Qt's EGL integration, which draws them, as the bare
    # window does. sway draws them: the program loads no EGL, the bare window does.
    "wayland": {"time": 1.00, "memory_over_qt_kib": 128},
    "sway": {"time": 0.70, "memory_mib": 48},
}


def percentile(values, fraction):
    """The value below which `fraction` of `values` lie, interpolated between neighbours."""
    ordered = sorted(values)
    position = (len(ordered) - 1) * fraction
    low = int(position)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (position - low)


def spread(values):
    return statistics.median(values), percentile(values, 0.1), percentile(values, 0.9)


def verdict(values, goal):
    """'met', 'missed' or 'undecided' for figures that should be at most `goal`."""
    if percentile(values, 0.9) <= goal:
        return "met"
    if percentile(values, 0.1) > goal:
        return "missed"
    return "undecided"


def load_rounds(path, programs):
    """program -> [median wall time of each round], in round order."""
    rounds = {p: {} for p in programs}
    with open(path, encoding="utf-8") as f:
        for result in json.load(f)["results"]:
            rounds[result["command"]][int(result["parameters"]["round"])] = result["median"]
    return {p: [by_round[r] for r in sorted(by_round)] for p, by_round in rounds.items()}


def mapping_name(header):
    """The name of a mapping in smaps: its file, or its kind ([heap], [stack], anonymous)."""
    fields = header.split(maxsplit=5)
    return fields[5].strip() if len(fields) > 5 else "[anonymous]"


def load_snapshot(path):
    """(peak resident KiB, {mapping name: resident KiB at the first paint})"""
    peak = None
    resident = collections.Counter()
    name = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                peak = int(line.split()[1])
            elif re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                name = mapping_name(line)
            elif line.startswith("Rss:") and name is not None:
                resident[name] += int(line.split()[1])
    return peak, resident


def load_memory(folder, programs):
    """program -> [(peak KiB, mappings) of each round], in round order."""
    memory = {}
    for program in programs:
        base = os.path.basename(program)
        files = [f for f in os.listdir(folder) if f.startswith(base + ".")]
        files.sort(key=lambda f: int(f.rsplit(".", 1)[1]))
        memory[program] = [load_snapshot(os.path.join(folder, f)) for f in files]
    return memory


def print_breakdown(memory, program, qt):
    """The mappings whose median resident size differs by 16 KiB or more between the two."""
    def medians(p):
        names = set().union(*(m for _, m in memory[p]))
        return {n: statistics.median(m.get(n, 0) for _, m in memory[p]) for n in names}

    ours, theirs = medians(program), medians(qt)
    rows = [(ours.get(n, 0) - theirs.get(n, 0), n) for n in set(ours) | set(theirs)]
    rows = sorted((r for r in rows if abs(r[0]) >= 16), reverse=True)
    print()
    print("Resident at the first paint, program - bare Qt, by mapping (medians, |diff| >= 16 KiB):")
    for difference, name in rows:
        print(f"  {difference:+8.0f} KiB  {ours.get(name, 0):7.0f} KiB  {name}")
    print(f"  {sum(ours.values()) - sum(theirs.values()):+8.0f} KiB  "
          f"{sum(ours.values()):7.0f} KiB  all mappings")


def main():
    platform, times_path, memory_folder, *programs = sys.argv[1:]
    program, qt = programs[0], programs[1]
    goals = GOALS[platform]
    times = load_rounds(times_path, programs)
    memory = load_memory(memory_folder, programs[:2])
    peaks = {p: [peak for peak, _ in memory.get(p, [])] for p in programs}

    print(f"{'Program':<20} {'To first paint':>15} {'p10-p90':>15}  {'Peak RSS':>9}  rounds")
    for p in programs:
        median, low, high = spread(times[p])
        peak = f"{statistics.median(peaks[p]) / 1024:5.1f} MiB" if peaks[p] else "        -"
        print(f"{os.path.basename(p):<20} {median * 1e3:12.1f} ms {low * 1e3:6.1f}-{high * 1e3:5.1f} ms"
              f"  {peak}  {len(times[p])}")
    print("Time: median over the rounds of each round's median; peak RSS: VmHWM at the first "
          "paint, median over the rounds (the Xlib window takes none).")

    print()
    time_ratios = [a / b for a, b in zip(times[program], times[qt])]
    median, low, high = spread(time_ratios)
    print(f"program / bare Qt, time:   {median:5.2f}x (p10-p90 {low:4.2f}-{high:4.2f}x)   "
          f"goal <= {goals['time']:.2f}x: {verdict(time_ratios, goals['time'])}")
    extra = [a - b for a, b in zip(peaks[program], peaks[qt])]
    median, low, high = spread(extra)
    line = f"program - bare Qt, memory: {median:+5.0f} KiB (p10-p90 {low:+.0f} to {high:+.0f} KiB)"
    if "memory_over_qt_kib" in goals:
        line += f"   goal <= +{goals['memory_over_qt_kib']} KiB: "
        line += verdict(extra, goals["memory_over_qt_kib"])
    print(line)
    if "memory_mib" in goals:
        peak_mib = [k / 1024 for k in peaks[program]]
        median, low, high = spread(peak_mib)
        print(f"program, memory:           {median:5.1f} MiB (p10-p90 {low:.1f}-{high:.1f} MiB)   "
              f"goal <= {goals['memory_mib']} MiB: {verdict(peak_mib, goals['memory_mib'])}")
    if len(programs) > 2:
        floor = [a / b for a, b in zip(times[program], times[programs[2]])]
        median, low, high = spread(floor)
        print(f"program / bare Xlib, time: {median:5.1f}x (p10-p90 {low:.1f}-{high:.1f}x), the price of Qt")
    print_breakdown(memory, program, qt)


if __name__ == "__main__":
    main()
