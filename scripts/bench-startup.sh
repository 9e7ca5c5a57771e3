#!/usr/bin/env bash
# Start-up time and peak memory of the program, of a bare Qt window with the same widgets and of
# a bare Xlib window, on one private Xvfb display. Each program shows its window and exits once
# it has been painted. The three run interleaved: round after round, each round times every
# program in turn, so that a busy phase of the machine falls on all three alike.
#
# Usage: scripts/bench-startup.sh [build directory]; scripts/bench.sh builds and calls it.
# STARTUP_ROUNDS (default 10) and STARTUP_RUNS (runs per program and round, default 10) tune it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
if [ $# -gt 1 ] || [ ! -d "$build" ]; then
  echo "Usage: $0 [BUILD_DIRECTORY]   (a folder of a built bench preset)" >&2
  exit 2
fi
results="$build/results"
rounds="${STARTUP_ROUNDS:-10}"
runs="${STARTUP_RUNS:-10}"
programs=("$build/bench/startup/arrays_first_paint" "$build/bench/startup/bare_qt_window"
          "$build/bench/startup/bare_x11_window")

# A display of its own, on the first free number (Xvfb reports it), for this script only. An X
# server resets itself whenever its last client leaves, which here is after every run, and the
# next client waits for the reset (about 30 ms on this machine); -noreset keeps that out.
start_display() {
  local number_file="$results/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.05
  done
  [ -s "$number_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$number_file")"
}

clean_up() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "${runtime_dir:-}" ] && rm -rf "$runtime_dir"
  return 0
}

# The same surroundings for every program: the X11 platform and a private runtime directory.
# Each program runs once first, which also proves that it ends by itself.
prepare_environment() {
  export QT_QPA_PLATFORM=xcb
  runtime_dir="$(mktemp -d)"
  export XDG_RUNTIME_DIR="$runtime_dir"
  for program in "${programs[@]}"; do
    "$program" || { echo "$program failed (exit code $?)" >&2; exit 1; }
  done
}

time_startup() {
  hyperfine --shell=none --style=basic --warmup 1 --runs "$runs" \
    --parameter-scan round 1 "$rounds" --export-json "$results/startup.json" \
    "${programs[@]}" >"$results/startup.txt" 2>&1
}

# Peak resident memory (GNU time's maximum RSS), once per program and round, interleaved too.
measure_memory() {
  : >"$results/startup_memory.txt"
  for _ in $(seq "$rounds"); do
    for program in "${programs[@]}"; do
      /usr/bin/time -f "$program %M" -a -o "$results/startup_memory.txt" "$program"
    done
  done
}

mkdir -p "$results"
echo
echo "== Start-up to the first paint ($rounds interleaved rounds of $runs runs, Xvfb)"
trap clean_up EXIT
start_display
prepare_environment
time_startup
measure_memory
python3 "$root/bench/startup_ratios.py" "$results/startup.json" "$results/startup_memory.txt" \
  "${programs[@]}"
