#!/usr/bin/env bash
# The Windows build: a statically linked arrays.exe cross-compiled with MinGW-w64 in
# build-windows/, and its tests run under Wine.
#
#   ./scripts/windows.sh        installs what is missing, builds, prints the program's path last
#   ./scripts/windows.sh run    builds and starts the program under Wine: on the display, or,
#                               without one, served to a VNC viewer as ./scripts/run.sh does
#   ./scripts/windows.sh test   builds and runs the Windows tests under Wine, in the build's own
#                               Wine prefix, on a private virtual display
#   ./scripts/windows.sh bench  builds and runs the start-up benchmark there: arrays.exe against a
#                               bare Win32 window, WINDOWS_BENCH_ROUNDS (default 60) rounds of
#                               WINDOWS_BENCH_RUNS (default 3) runs each
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
program="$build/app/arrays.exe"

usage() {
  echo "Usage: $0 [run|test|bench]" >&2
  exit 2
}
[ $# -le 1 ] || usage
mode="${1:-build}"
case "$mode" in
  build | run | test | bench) ;;
  *) usage ;;
esac

source "$root/scripts/private-display.sh"
# No .NET or HTML engine: the prefix would otherwise offer to download them on its first start.
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

scratch="$(mktemp -d)"
server_started=""
cleanup() {
  # Only the wineserver of this build's prefix, which this script made persistent.
  [ -z "$server_started" ] || wineserver -k 2>/dev/null || true
  stop_private_display
  rm -rf "$scratch"
}
trap cleanup EXIT

# Keeps one wineserver for the whole run, so that each program started does not pay for starting
# it, and readies the prefix (made on first use, in some seconds). Wine's own programs that this
# starts outlive it: their output goes to a file, not to a pipe that a test reader waits on.
start_wine() {
  mkdir -p "$WINEPREFIX"
  wineserver -p
  server_started=1
  wine wineboot --init >"$scratch/wineboot.log" 2>&1 || { cat "$scratch/wineboot.log" >&2; exit 1; }
  # A program that crashes ends at once instead of waiting in Wine's debugger until its test
  # times out.
  wine reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f \
    >>"$scratch/wineboot.log" 2>&1 || true
}

# Wine draws text only with fonts that fontconfig lists; with none (a stale font cache can hide
# them) the cell editor faults inside Wine's gdi32.
check_fonts() {
  [ -n "$(fc-list :fontformat=TrueType family)" ] ||
    { echo "fontconfig lists no TrueType font, which Wine needs; 'fc-cache -f' rebuilds its cache." >&2; exit 1; }
}

"$root/scripts/install-dependencies.sh" windows
# What can fail in seconds is tried before the build, which takes minutes.
case "$mode" in
  run) "$root/scripts/start-program.sh" --check ;;
  test | bench)
    check_fonts
    # Without a window manager Wine waits on every window it shows or hides.
    start_private_display "$scratch" || exit 1
    ;;
esac
# The benchmark's two programs are built only when asked for; the setting stays in the build.
[ "$mode" != bench ] || cmake --preset windows -DARRAYS_BENCH=ON >/dev/null
"$root/scripts/build.sh" windows

case "$mode" in
  build)
    [ -f "$program" ] || { echo "The Windows build made no $program." >&2; exit 1; }
    echo "$program"
    ;;
  run)
    "$root/scripts/start-program.sh" "$build/wine-run" "$program"
    ;;
  test)
    start_wine
    restarts="$build/Testing/wine-restarts.log"
    rm -f "$restarts"
    status=0
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE exhaustive || status=$?
    if [ -f "$restarts" ]; then
      echo "Wine did not start $(grep -c '^[^ ]' "$restarts") test program(s) at the first try;" \
        "each was started again. What Wine said: $restarts"
    fi
    exit "$status"
    ;;
  bench)
    start_wine
    rounds="${WINDOWS_BENCH_ROUNDS:-60}"
    runs="${WINDOWS_BENCH_RUNS:-3}"
    times="$build/bench/windows/startup.txt"
    echo "== Start-up under Wine, start to the window shown and the peak working set," \
      "$rounds interleaved rounds of $runs runs"
    load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
    wine "$build/bench/windows/startup_bench.exe" "$rounds" "$runs" \
      "$(winepath -w "$program")" "$(winepath -w "$build/bench/windows/bare_win32_window.exe")" \
      >"$times"
    echo "  Load average (1, 5, 15 min) $load_before before, $(cut -d' ' -f1-3 /proc/loadavg)" \
      "after; processors $(grep Cpus_allowed_list /proc/self/status | cut -f2) of $(nproc --all)"
    python3 "$root/bench/startup_ratios.py" wine "$times"
    ;;
esac
