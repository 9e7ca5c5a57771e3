#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (-Os, hardened, as the program ships) and runs both
# suites: the Find command, and start-up (scripts/bench-startup.sh), whose figures are ratios
# against a bare Qt window measured in the same run, so that the load of a shared machine falls
# on both sides. Raw results stay in build-bench/results/. On a shared machine, give it two
# processors of its own: taskset -c 11,12 ./scripts/bench.sh
#
# Extra arguments go to the Find benchmark binary, e.g. --benchmark_filter=click.
# BENCH_SUITES picks suites (default "find startup"), e.g. BENCH_SUITES=startup.
# BENCH_REPETITIONS (default 5) and BENCH_MIN_TIME (seconds, default 0.2) tune the Find run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"
results="$build/results"
suites="${BENCH_SUITES:-find startup}"

usage() {
  echo "Usage: $0 [--benchmark_OPTION...]" >&2
  exit 2
}
for argument in "$@"; do
  [[ "$argument" == --benchmark_* ]] || usage
done
for suite in $suites; do
  case "$suite" in
    find | startup) ;;
    *) echo "Unknown suite '$suite' in BENCH_SUITES; the suites are find and startup." >&2; exit 2 ;;
  esac
done

build_benchmarks() {
  "$root/scripts/install-dependencies.sh" bench
  "$root/scripts/build.sh" bench
}

describe_machine() {
  local model
  model="$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
  echo "Machine: ${model:-unknown CPU}, $(nproc) of its $(nproc --all) processors for the" \
    "benchmarks; load average $(cut -d' ' -f1-3 /proc/loadavg); $(date -u '+%Y-%m-%d %H:%M UTC')"
}

# Runs one Google Benchmark binary into $results/<name>.json and .txt. The repetitions of all its
# benchmarks run in random order, so that a slow phase of the machine does not fall on one side
# of a ratio only.
run_google_benchmark() {
  local binary="$1" name="$2"
  shift 2
  "$binary" \
    --benchmark_repetitions="${BENCH_REPETITIONS:-5}" \
    --benchmark_enable_random_interleaving=true \
    --benchmark_min_time="${BENCH_MIN_TIME:-0.2}" \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$name.json" --benchmark_out_format=json \
    "$@" >"$results/$name.txt" 2>&1
}

# The Find command on the real main window, with its heap allocations per click.
run_find_benchmarks() {
  echo
  echo "== Find command (median of ${BENCH_REPETITIONS:-5} repetitions, offscreen platform)"
  run_google_benchmark "$build/bench/find/find_bench" find "$@"
  python3 "$root/bench/find_report.py" "$results/find.json"
}

# A further suite is one more function above and one more call below.
build_benchmarks
mkdir -p "$results"
describe_machine
for suite in $suites; do
  case "$suite" in
    find) run_find_benchmarks "$@" ;;
    startup) "$root/scripts/bench-startup.sh" "$build" ;;
  esac
done
