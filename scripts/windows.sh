#!/usr/bin/env bash
# The Windows build: a statically linked arrays.exe cross-compiled with MinGW-w64 in
# build-windows/, and its tests run under Wine.
#
#   ./scripts/windows.sh        installs what is missing, builds, prints the program's path last
#   ./scripts/windows.sh run    builds and starts the program under Wine: on the display, or,
#                               without one, served to a VNC viewer as ./scripts/run.sh does
#   ./scripts/windows.sh test   builds and runs the Windows tests under Wine, in the build's own
#                               Wine prefix, on a private virtual display
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
program="$build/app/arrays.exe"
mode="${1:-build}"

"$root/scripts/install-dependencies.sh" windows
"$root/scripts/build.sh" windows

# No .NET or HTML engine: the prefix would otherwise offer to download them on its first start.
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

scratch="$(mktemp -d)"
xvfb_pid=""
window_manager_pid=""
server_started=""
cleanup() {
  # Only the wineserver of this build's prefix, which this script made persistent.
  [ -z "$server_started" ] || wineserver -k 2>/dev/null || true
  [ -z "$window_manager_pid" ] || kill "$window_manager_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A virtual display of this run's own, which only holders of the cookie made for the run can
# reach, with a window manager: without one Wine waits on every window it shows or hides. The
# server reads the cookie at start-up under any display number; once it has chosen its number,
# the cookie is filed under that number too, for the clients.
start_private_display() {
  export XAUTHORITY="$scratch/Xauthority"
  local cookie
  cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  (umask 077 && : >"$XAUTHORITY" && xauth -q -f "$XAUTHORITY" add :0 . "$cookie")
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -auth "$XAUTHORITY" \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$scratch/display")"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
  openbox >"$scratch/openbox.log" 2>&1 &
  window_manager_pid=$!
}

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

case "$mode" in
  build)
    [ -f "$program" ] || { echo "The Windows build made no $program." >&2; exit 1; }
    echo "$program"
    ;;
  run)
    "$root/scripts/start-program.sh" "$build/wine-run" "$program"
    ;;
  test)
    check_fonts
    start_private_display
    start_wine
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE exhaustive
    ;;
  *)
    echo "Usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
