#!/usr/bin/env bash
# The Windows build: a statically linked arrays.exe cross-compiled with MinGW-w64 in
# build-windows/, and its tests run under Wine.
#
#   ./scripts/windows.sh        installs what is missing, builds, prints the program's path last
#   ./scripts/windows.sh run    builds and starts the program under Wine: on the display, or,
#                               without one and with ARRAYS_VNC=1, served as ./scripts/run.sh does
#   ./scripts/windows.sh test   builds and runs the Windows tests under Wine, in the build's own
#                               Wine prefix, on a private virtual display
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
program="$build/app/arrays.exe"
mode="${1:-build}"

"$root/scripts/install-dependencies.sh" windows
"$root/scripts/build.sh" windows

export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all

scratch="$(mktemp -d)"
xvfb_pid=""
server_started=""
cleanup() {
  # Only the wineserver of this build's prefix, which this script made persistent.
  [ -z "$server_started" ] || wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A virtual display of this run's own; it picks a free number and writes it to the file.
start_private_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" \
    2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
    sleep 0.1
  done
  export DISPLAY=":$(cat "$scratch/display")"
}

# Keeps one wineserver for the whole run, so that each program started does not pay for starting
# it, and readies the prefix (made on first use, in some seconds). Wine's own programs that this
# starts outlive it: their output goes to a file, not to a pipe that a test reader waits on.
start_wine() {
  mkdir -p "$WINEPREFIX"
  wineserver -p
  server_started=1
  wine wineboot --init >"$scratch/wineboot.log" 2>&1 || { cat "$scratch/wineboot.log" >&2; exit 1; }
}

case "$mode" in
  build)
    [ -f "$program" ] || { echo "The Windows build made no $program." >&2; exit 1; }
    echo "$program"
    ;;
  run)
    if [ -z "${DISPLAY:-}" ]; then
      if [ "${ARRAYS_VNC:-}" != 1 ]; then
        echo "No X display to show the window on (DISPLAY is not set)." >&2
        echo "To see it in a VNC viewer on this machine instead: ARRAYS_VNC=1 $0 run" >&2
        exit 1
      fi
      start_private_display
      port="${ARRAYS_VNC_PORT:-5900}"
      password="$(od -An -N4 -tx1 /dev/urandom | tr -d ' \n')"
      (umask 077 && printf '%s\n' "$password" >"$scratch/passwd")
      x11vnc -display "$DISPLAY" -localhost -rfbport "$port" -passwdfile "rm:$scratch/passwd" \
        -forever -shared -quiet -bg -o "$scratch/x11vnc.log" >/dev/null 2>&1 || {
        echo "Cannot serve VNC on 127.0.0.1:$port (choose another port with ARRAYS_VNC_PORT):" >&2
        cat "$scratch/x11vnc.log" >&2
        exit 1
      }
      echo "Serving the window on 127.0.0.1:$port (this machine only); connect with:"
      echo "  vncviewer 127.0.0.1::$port        password: $password"
    fi
    start_wine
    "$build/wine-run" "$program"
    ;;
  test)
    start_private_display
    start_wine
    (cd "$root" && ctest --preset windows -j "$(nproc)")
    ;;
  *)
    echo "Usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
