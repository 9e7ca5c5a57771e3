#!/usr/bin/env python3
"""Prints the start-up figures of the program against its bare baseline, with goals.

  startup_ratios.py x11|wayland|sway TIMES MEMORY_FOLDER PROGRAM BARE [FLOOR]
  startup_ratios.py wine TIMES

TIMES, for x11 and wayland, has one line per run, "ROUND PROGRAM RUN MAPPED_MS FIRST_PAINT_MS",
as scripts/bench-startup.sh writes it; MEMORY_FOLDER holds <program>.<round>.status, .smaps_rollup
and .smaps, taken at the first paint. For wine, TIMES has one line per round, "ROUND PROGRAM_MS
BARE_MS PROGRAM_PEAK_MIB BARE_PEAK_MIB", as bench/windows/startup_bench.exe prints it.

The programs ran in rounds, each in turn, so a ratio is taken within one round (of each program's
median run in it) and the rounds give its spread, p10 to p90. A goal on a figure's median (or its
90th percentile) is decided by the 95 % confidence interval of that quantile over the rounds: met
when the whole interval meets it, missed when none of it does, and otherwise undecided, since the
run cannot tell the difference from the noise.
"""

import collections
import math
import os
import re
import statistics
import sys

# Goals: (figure, quantile, at most). The quantile 0.5 is the median over the rounds.
GOALS = {
    "x11": {
        "mapped": [(0.5, 1.00), (0.9, 1.05)],
        "first paint": [(0.5, 1.00), (0.9, 1.05)],
        "peak memory": [(0.5, 128)],
    },
    # weston draws no frames: the program keeps Qt's EGL integration, which draws them, as the bare
    # window does. sway draws them: the program loads no EGL, the bare window does.
    "wayland": {
        "first commit": [(0.5, 1.00)],
        "peak memory": [(0.5, 128)],
    },
    "sway": {
        "first commit": [(0.5, 0.70)],
        "program's peak": [(0.5, 48)],
    },
    "wine": {
        "window shown": [(0.5, 1.05)],
        "peak working set": [(0.5, 1.02)],
    },
}
CONFIDENCE = 0.95


def percentile(values, fraction):
    """The value below which `fraction` of `values` lie, interpolated between neighbours."""
    ordered = sorted(values)
    position = (len(ordered) - 1) * fraction
    low = int(position)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (position - low)


def binomial_below(n, p, k):
    """P(B < k) for B of the binomial distribution (n, p)."""
    return sum(math.comb(n, i) * p**i * (1 - p) ** (n - i) for i in range(max(k, 0)))


def quantile_interval(values, fraction):
    """The distribution-free confidence interval of a quantile, from order statistics."""
    ordered = sorted(values)
    n = len(ordered)
    tail = (1 - CONFIDENCE) / 2
    # Too few rounds to bound a side of the interval leave that side open.
    low = max((k for k in range(1, n + 1) if binomial_below(n, fraction, k) <= tail), default=None)
    high = min((k for k in range(1, n + 1) if binomial_below(n, fraction, k) >= 1 - tail),
               default=None)
    return (ordered[low - 1] if low else -math.inf), (ordered[high - 1] if high else math.inf)


def verdict(values, fraction, goal):
    low, high = quantile_interval(values, fraction)
    if high <= goal:
        return "met"
    if low > goal:
        return "missed"
    return "undecided"


def describe_goals(platform, figure, values, unit):
    """The goals of a figure, each with its verdict, as one text."""
    parts = []
    for fraction, goal in GOALS[platform].get(figure, []):
        name = "median" if fraction == 0.5 else f"p{round(fraction * 100)}"
        low, high = quantile_interval(values, fraction)
        if unit == "KiB":  # a difference
            shown, interval = f"{goal:+.0f} KiB", f"{low:+.0f} to {high:+.0f}"
        elif unit:
            shown, interval = f"{goal:.0f} {unit}", f"{low:.1f}-{high:.1f}"
        else:
            shown, interval = f"{goal:.2f}x", f"{low:.3f}-{high:.3f}"
        parts.append(f"{name} <= {shown} ({interval}): {verdict(values, fraction, goal)}")
    return "; ".join(parts) if parts else "no goal here"


def print_ratio(platform, figure, values):
    median, low, high = (statistics.median(values), percentile(values, 0.1),
                         percentile(values, 0.9))
    print(f"  {figure:<18} {median:6.3f}x  (p10-p90 {low:.3f}-{high:.3f})   "
          f"{describe_goals(platform, figure, values, '')}")


def print_difference(platform, figure, values):
    median, low, high = (statistics.median(values), percentile(values, 0.1),
                         percentile(values, 0.9))
    print(f"  {figure:<18} {median:+6.0f} KiB (p10-p90 {low:+.0f} to {high:+.0f})   "
          f"{describe_goals(platform, figure, values, 'KiB')}")


def load_runs(path):
    """program -> round -> [(mapped ms, first paint ms) of each run]"""
    runs = collections.defaultdict(lambda: collections.defaultdict(list))
    with open(path, encoding="utf-8") as f:
        for line in f:
            round_, program, _, mapped, painted = line.split()
            runs[program][int(round_)].append((float(mapped), float(painted)))
    return runs


def round_medians(runs, program, which):
    """The median of each round's runs of one figure (0 mapped, 1 first paint), in round order."""
    by_round = runs[program]
    return [statistics.median(run[which] for run in by_round[r]) for r in sorted(by_round)]


def mapping_name(header):
    """The name of a mapping in smaps: its file, or its kind ([heap], [stack], anonymous)."""
    fields = header.split(maxsplit=5)
    return fields[5].strip() if len(fields) > 5 else "[anonymous]"


def load_snapshot(prefix):
    """(peak resident KiB, resident KiB, {mapping name: resident KiB}) at the first paint."""
    with open(prefix + ".status", encoding="utf-8") as f:
        peak = next(int(line.split()[1]) for line in f if line.startswith("VmHWM:"))
    with open(prefix + ".smaps_rollup", encoding="utf-8") as f:
        resident = next(int(line.split()[1]) for line in f if line.startswith("Rss:"))
    mappings = collections.Counter()
    name = None
    with open(prefix + ".smaps", encoding="utf-8") as f:
        for line in f:
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                name = mapping_name(line)
            elif line.startswith("Rss:") and name is not None:
                mappings[name] += int(line.split()[1])
    return peak, resident, mappings


def load_memory(folder, program):
    """round -> snapshot of one program."""
    memory = {}
    for file in os.listdir(folder):
        match = re.fullmatch(re.escape(program) + r"\.(\d+)\.status", file)
        if match:
            memory[int(match[1])] = load_snapshot(os.path.join(folder, file[: -len(".status")]))
    return memory


def print_breakdown(ours, theirs, program, bare):
    """The mappings whose median resident size differs by 16 KiB or more between the two."""
    def medians(snapshots):
        names = set().union(*(m for _, _, m in snapshots))
        return {n: statistics.median(m.get(n, 0) for _, _, m in snapshots) for n in names}

    a, b = medians(ours), medians(theirs)
    # The two programs' own files are one row: what each program's own code takes.
    own = {program: "the program's own file", bare: "the program's own file"}
    a = collections.Counter({own.get(os.path.basename(n), n): v for n, v in a.items()})
    b = collections.Counter({own.get(os.path.basename(n), n): v for n, v in b.items()})
    rows = sorted(((a[n] - b[n], n) for n in set(a) | set(b) if abs(a[n] - b[n]) >= 16),
                  reverse=True)
    print(f"  Resident at the first paint by mapping, {program} - {bare} "
          f"(medians over the rounds, |difference| >= 16 KiB):")
    for difference, name in rows:
        print(f"    {difference:+7.0f} KiB  {a[name]:7.0f} KiB  {name}")
    print(f"    {sum(a.values()) - sum(b.values()):+7.0f} KiB  {sum(a.values()):7.0f} KiB  "
          f"all mappings")


def report_linux(platform, times_path, memory_folder, program, bare, floor=None):
    runs = load_runs(times_path)
    names = [program, bare] + ([floor] if floor else [])
    print(f"  {'Program':<18} {'mapped':>9} {'first paint':>12}  (medians over the rounds, "
          "of each round's median run; they stand for this machine and hour only)")
    for name in names:
        print(f"  {name:<18} {statistics.median(round_medians(runs, name, 0)):6.1f} ms "
              f"{statistics.median(round_medians(runs, name, 1)):9.1f} ms")
    rounds = len(runs[program])
    print(f"  {program} / {bare}, {rounds} rounds:")
    # On Wayland the first buffer commit is the window's map and its first paint at once.
    figures = ((0, "mapped"), (1, "first paint")) if platform == "x11" else ((1, "first commit"),)
    for which, figure in figures:
        ratios = [a / b for a, b in zip(round_medians(runs, program, which),
                                        round_medians(runs, bare, which))]
        print_ratio(platform, figure, ratios)
    if floor:
        ratios = [a / b for a, b in zip(round_medians(runs, program, 1),
                                        round_medians(runs, floor, 1))]
        print(f"  {program} / {floor}, first paint: {statistics.median(ratios):.1f}x, "
              "the price of Qt, which both Qt programs pay")

    ours, theirs = load_memory(memory_folder, program), load_memory(memory_folder, bare)
    both = sorted(set(ours) & set(theirs))
    print(f"  Memory at the first paint, {program} - {bare}, {len(both)} rounds:")
    print_difference(platform, "peak memory", [ours[r][0] - theirs[r][0] for r in both])
    print_difference(platform, "resident", [ours[r][1] - theirs[r][1] for r in both])
    peaks = [ours[r][0] / 1024 for r in both]
    figure = "program's peak"
    print(f"  {figure:<18} {statistics.median(peaks):6.1f} MiB "
          f"(p10-p90 {percentile(peaks, 0.1):.1f}-{percentile(peaks, 0.9):.1f})   "
          f"{describe_goals(platform, figure, peaks, 'MiB')}")
    print_breakdown([ours[r] for r in both], [theirs[r] for r in both], program, bare)


def report_wine(times_path):
    rows = []
    with open(times_path, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) == 5 and fields[0].isdigit():
                rows.append([float(x) for x in fields[1:]])
    print(f"  {'':<18} {'arrays.exe':>12} {'bare window':>12}  (medians over {len(rows)} rounds)")
    print(f"  {'window shown':<18} {statistics.median(r[0] for r in rows):9.1f} ms "
          f"{statistics.median(r[1] for r in rows):9.1f} ms")
    print(f"  {'peak working set':<18} {statistics.median(r[2] for r in rows):8.2f} MiB "
          f"{statistics.median(r[3] for r in rows):8.2f} MiB")
    print("  arrays.exe / bare window:")
    print_ratio("wine", "window shown", [r[0] / r[1] for r in rows])
    print_ratio("wine", "peak working set", [r[2] / r[3] for r in rows])


def main():
    platform, times_path, *rest = sys.argv[1:]
    if platform == "wine":
        report_wine(times_path)
    else:
        memory_folder, *programs = rest
        report_linux(platform, times_path, memory_folder, *programs)


if __name__ == "__main__":
    main()
