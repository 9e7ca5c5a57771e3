#!/usr/bin/env python3
"""Prints every core figure of a Google Benchmark JSON file as a ratio against its baseline.

Benchmarks are named <function>/<case>/<implementation>; "core" is the program's own code and
every other implementation of the same function and case is a baseline run in the same binary.
A ratio is core throughput divided by baseline throughput, both the median over the
repetitions: above 1 the core is faster, below 1 slower. The figures are a record, with no goal:
the program's speed goals are those of start-up, memory and the Find command.
"""

import json
import sys

def scaled(value, unit):
    for factor, prefix in ((1 << 30, "Gi"), (1 << 20, "Mi"), (1 << 10, "Ki")):
        if value >= factor:
            return f"{value / factor:7.2f} {prefix}{unit}"
    return f"{value:7.2f} {unit}"


def medians(benchmarks):
    """(function, case, implementation) -> {"items": ..., "bytes": ..., "cv": ...}"""
    figures = {}
    for run in benchmarks:
        if run.get("run_type") != "aggregate":
            continue
        key = tuple(run["run_name"].split("/"))
        entry = figures.setdefault(key, {"order": run.get("family_index", 0)})
        if run["aggregate_name"] == "median":
            entry["items"] = run.get("items_per_second", 0.0)
            entry["bytes"] = run.get("bytes_per_second", 0.0)
        elif run["aggregate_name"] == "cv":
            entry["cv"] = run.get("real_time", 0.0)
    return figures


def main(path):
    with open(path, encoding="utf-8") as file:
        report = json.load(file)
    context = report["context"]
    print(f"{context.get('num_cpus')} CPUs, load average {context.get('load_avg')}, "
          f"core built by {context.get('core_flags', '?').strip()}")

    figures = medians(report["benchmarks"])
    if not figures:
        sys.exit("no aggregates in the file: run with --benchmark_repetitions of 2 or more")

    header = (f"{'function':14} {'case':17} {'baseline':10} {'core items/s':>15} "
              f"{'core bytes/s':>15} {'base bytes/s':>15} {'ratio':>7} {'noise':>6}")
    print(header)
    print("-" * len(header))
    # Repetitions run in random order; the table follows the order of registration.
    figures = dict(sorted(figures.items(), key=lambda item: item[1]["order"]))
    for (function, case, implementation), core in figures.items():
        if implementation != "core":
            continue
        for (other_function, other_case, baseline), base in figures.items():
            if (other_function, other_case) != (function, case) or baseline == "core":
                continue
            ratio = core["bytes"] / base["bytes"] if base["bytes"] else float("nan")
            noise = max(core.get("cv", 0.0), base.get("cv", 0.0)) * 100
            print(f"{function:14} {case:17} {baseline:10} {scaled(core['items'], '/s'):>15} "
                  f"{scaled(core['bytes'], 'B/s'):>15} {scaled(base['bytes'], 'B/s'):>15} "
                  f"{ratio:6.2f}x {noise:5.1f}%")
    print()
    print("noise: the larger coefficient of variation of the two times over the repetitions")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} RESULTS.json")
    main(sys.argv[1])
