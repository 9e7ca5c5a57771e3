#!/usr/bin/env python3
"""Prints the Find command's figures from a Google Benchmark JSON file.

For each benchmark: the median time of one click over the repetitions, its coefficient of
variation, the heap allocations per click, and whether the time is within the goal.
"""

import json
import re
import sys

GOAL_US = 50.0  # one click, to the result cells stored


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        benchmarks = json.load(f)["benchmarks"]
    figures = {}
    for run in benchmarks:
        if run.get("run_type") != "aggregate":
            continue
        # Settings that Google Benchmark adds to a name, such as /min_time:0.050, are left off.
        name = re.sub(r"/(min_time|manual_time)\b[^/]*", "", run["run_name"])
        figures.setdefault(name, {})[run["aggregate_name"]] = run

    print(f"{'Benchmark':<24} {'Time':>10} {'Noise':>6} {'Allocations':>12}  Goal")
    for name, aggregates in sorted(figures.items()):
        median = aggregates["median"]
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[median["time_unit"]]
        time_us = median["real_time"] * scale
        noise = aggregates["cv"]["real_time"] * 100 if "cv" in aggregates else float("nan")
        met = "met" if time_us < GOAL_US else "NOT met"
        print(f"{name:<24} {time_us:7.2f} us {noise:5.1f}% {median['allocs_per_click']:12.1f}"
              f"  < {GOAL_US:.0f} us {met}")
    print("Time: median over the repetitions of the time per click; noise: its coefficient of "
          "variation.")


if __name__ == "__main__":
    main()
