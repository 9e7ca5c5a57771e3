#!/usr/bin/env bash
# Start-up as a user sees it and the memory at the first paint: the shipped program against a
# bare Qt window with the same widgets, both unchanged, each started and timed from outside by
# bench/startup/first_paint_watch, from exec to its window mapped and to its first paint (the
# window's first damage; on Wayland its first buffer commit). On a private Xvfb display with a
# window manager (with a bare Xlib window as the floor), on a private headless weston and on a
# private headless sway, under a session bus of its own, as on a desktop. The programs run
# interleaved: round after round, every program in turn, so that a busy phase of the machine falls
# on all alike, and every ratio is taken within one round. On a shared machine, run it on two
# processors of its own, e.g. `taskset -c 11,12 scripts/bench.sh`.
#
# Usage: scripts/bench-startup.sh [build directory]; scripts/bench.sh builds and calls it.
# STARTUP_ROUNDS (default 60) and STARTUP_RUNS (runs per program and round, default 5) tune it,
# STARTUP_PLATFORMS (default "x11 wayland sway") picks the displays. STARTUP_ACCESSIBILITY_BUS=1
# starts the session's accessibility bus first, as GNOME's and KDE's sessions do, with the
# desktop's accessibility status off: a program that keeps its accessibility bridge ready then
# joins it as it starts, which a Qt program that reads the status alone does not.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
if [ $# -gt 1 ] || [ ! -d "$build" ]; then
  echo "Usage: $0 [BUILD_DIRECTORY]   (a folder of a built bench preset)" >&2
  exit 2
fi
results="$build/results"
rounds="${STARTUP_ROUNDS:-60}"
runs="${STARTUP_RUNS:-5}"
startup="$build/bench/startup"

# Without a session bus, every Qt start on an X display would first launch one (dbus-launch).
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  # The bus's daemon may not raise its file limit as an unprivileged process; it says so, harmlessly.
  exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

scratch="$(mktemp -d)"
sway_runtime="$(mktemp -d)"  # beside the scratch folder, which sway running as nobody cannot enter
server_pids=()
clean_up() {
  local pid
  for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch" "$sway_runtime"
}
trap clean_up EXIT

# Waits up to five seconds for a server to make `path` (test -s: a file with content, -S: a
# socket); a server that does not gets its log shown and ends the run.
wait_for() {
  local test="$1" path="$2" log="$3"
  for _ in $(seq 100); do
    [ "$test" "$path" ] && return 0
    sleep 0.05
  done
  cat "$log" >&2
  exit 1
}

# An X display of its own on the first free number, with openbox managing its windows. An X server
# resets itself whenever its last client leaves, which here is after every run, and the next
# client waits for the reset (about 30 ms on this machine); -noreset keeps that out.
start_x11() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" \
    2>"$scratch/xvfb.log" &
  server_pids+=($!)
  wait_for -s "$scratch/display" "$scratch/xvfb.log"
  export DISPLAY=":$(head -n1 "$scratch/display")" QT_QPA_PLATFORM=xcb
  openbox >"$scratch/openbox.log" 2>&1 &
  server_pids+=($!)
  sleep 0.5
}

start_wayland() {
  unset DISPLAY
  weston --backend=headless-backend.so --socket=bench --idle-time=0 --log="$scratch/weston.log" &
  server_pids+=($!)
  wait_for -S "$XDG_RUNTIME_DIR/bench" "$scratch/weston.log"
  export WAYLAND_DISPLAY=bench QT_QPA_PLATFORM=wayland
}

# A headless sway, which draws the windows' frames itself. sway refuses to run as root, so under
# root it runs as nobody, in a runtime directory of its own; the programs keep theirs.
start_sway() {
  unset DISPLAY QT_QPA_PLATFORM
  local runtime="$sway_runtime" as_user=()
  printf 'xwayland disable\n' >"$runtime/config"
  if [ "$(id -u)" = 0 ]; then
    chown nobody: "$runtime"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway --config "$runtime/config" >"$scratch/sway.log" 2>&1 &
  server_pids+=($!)
  wait_for -S "$runtime/wayland-1" "$scratch/sway.log"
  export WAYLAND_DISPLAY="$runtime/wayland-1"
}

# One start of a program, timed from outside by the watcher; with a third argument, its memory
# at the first paint is kept under that name.
watch() {
  local program="$1" memory="${2:-}"
  "$startup/first_paint_watch" "${watch_options[@]}" ${memory:+--memory "$memory"} "$program"
}

# Times the programs into $results/startup-<platform>.tsv, round after round, $runs times each,
# every program in turn in each of them (the order reversed every other round), so that the runs
# of a round's ratio lie side by side; the first run of each round keeps its memory at the first
# paint in $results/memory-<platform>/ (not the Xlib floor's).
measure() {
  local platform="$1" program round run order times memory line attempt repeated
  shift
  times="$results/startup-$platform.tsv"
  rm -rf "$results/memory-$platform" "$times"
  repeated=0
  mkdir -p "$results/memory-$platform"
  # Each program runs once first, unmeasured: its files are read and cached for all alike.
  for program in "$@"; do
    watch "$program" >/dev/null || { echo "$program failed on $platform" >&2; exit 1; }
  done
  for round in $(seq "$rounds"); do
    order=("$@")
    if ((round % 2 == 0)); then order=($(printf '%s\n' "$@" | tac)); fi
    for run in $(seq "$runs"); do
      for program in "${order[@]}"; do
        memory=""
        if ((run == 1)) && [ "$program" != "${programs[2]:-}" ]; then
          memory="$results/memory-$platform/$(basename "$program").$round"
        fi
        # A start that shows no painted window (the watcher missed it, or the program failed)
        # is tried again, twice at most, and counted.
        for attempt in 1 2 3; do
          if line="$(watch "$program" "$memory")"; then break; fi
          line=""
          repeated=$((repeated + 1))
        done
        [ -n "$line" ] || { echo "$program failed three times on $platform" >&2; exit 1; }
        echo "$round $(basename "$program") $run $line" >>"$times"
      done
    done
  done
  [ "$repeated" -eq 0 ] || echo "  $repeated start(s) showed no painted window and were run again"
}

mkdir -p "$results"
export XDG_RUNTIME_DIR="$scratch"
if [ "${STARTUP_ACCESSIBILITY_BUS:-0}" = 1 ]; then
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null
fi
for platform in ${STARTUP_PLATFORMS:-x11 wayland sway}; do
  case "$platform" in
    x11)
      programs=("$build/app/arrays" "$startup/bare_qt_window" "$startup/bare_x11_window")
      watch_options=()
      start_x11
      ;;
    wayland)
      programs=("$build/app/arrays" "$startup/bare_qt_window")
      watch_options=(--wayland)
      start_wayland
      ;;
    sway)
      programs=("$build/app/arrays" "$startup/bare_qt_window")
      watch_options=(--wayland)
      start_sway
      ;;
    *) echo "Unknown platform '$platform'; the platforms are x11, wayland and sway." >&2; exit 1 ;;
  esac
  echo
  moments="the window mapped and to its first paint"
  [ "$platform" = x11 ] || moments="its first buffer commit"
  echo "== Start-up on $platform, exec to $moments, $rounds interleaved rounds of $runs runs"
  load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
  measure "$platform" "${programs[@]}"
  echo "  Load average (1, 5, 15 min) $load_before before, $(cut -d' ' -f1-3 /proc/loadavg)" \
    "after; processors $(grep Cpus_allowed_list /proc/self/status | cut -f2) of $(nproc --all)"
  python3 "$root/bench/startup_ratios.py" "$platform" "$results/startup-$platform.tsv" \
    "$results/memory-$platform" "${programs[@]##*/}"
done
