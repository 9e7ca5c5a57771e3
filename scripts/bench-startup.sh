#!/usr/bin/env bash
# Start-up to the first paint and the memory at it: the program against a bare Qt window with the
# same widgets, on a private Xvfb display with a window manager (with a bare Xlib window as the
# floor), on a private headless weston and on a private headless sway. Everything runs under a
# session bus of its own, as on a desktop. The programs run interleaved: round after round, every
# program in turn, so that a busy phase of the machine falls on all alike, and every ratio is taken
# within one round.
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

# Times the programs into $results/startup-<platform>.json, then takes their memory at the
# first paint once per program and round, interleaved the same way.
measure() {
  local platform="$1" program round
  shift
  # Each program runs once first, which also proves that it ends by itself.
  for program in "$@"; do
    "$program" || { echo "$program failed on $platform (exit code $?)" >&2; exit 1; }
  done
  hyperfine --shell=none --style=basic --warmup 1 --runs "$runs" \
    --parameter-scan round 1 "$rounds" --export-json "$results/startup-$platform.json" \
    "$@" >"$results/startup-$platform.txt" 2>&1
  rm -rf "$results/memory-$platform"
  mkdir -p "$results/memory-$platform"
  # The Xlib floor takes no snapshot; it is the floor of time only.
  for round in $(seq "$rounds"); do
    for program in "$startup/arrays_first_paint" "$startup/bare_qt_window"; do
      STARTUP_MEMORY_FILE="$results/memory-$platform/$(basename "$program").$round" "$program"
    done
  done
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
      programs=("$startup/arrays_first_paint" "$startup/bare_qt_window" "$startup/bare_x11_window")
      start_x11
      ;;
    wayland)
      programs=("$startup/arrays_first_paint" "$startup/bare_qt_window")
      start_wayland
      ;;
    sway)
      programs=("$startup/arrays_first_paint" "$startup/bare_qt_window")
      start_sway
      ;;
    *) echo "Unknown platform '$platform'; the platforms are x11, wayland and sway." >&2; exit 1 ;;
  esac
  echo
  echo "== Start-up to the first paint on $platform ($rounds interleaved rounds of $runs runs)"
  measure "$platform" "${programs[@]}"
  python3 "$root/bench/startup_ratios.py" "$platform" "$results/startup-$platform.json" \
    "$results/memory-$platform" "${programs[@]}"
done
