#!/usr/bin/env bash
# Starts a built program wherever this is run; scripts/run.sh builds the program and calls it.
#
#   scripts/start-program.sh PROGRAM [ARGUMENT...]
#   scripts/start-program.sh --check    only the check that a display named is reachable
#
# With a display (DISPLAY or WAYLAND_DISPLAY) the window opens there, with a session bus of its
# own where there is none; a display that is named but cannot be reached gets one line and exit
# code 1. Without one, or with ARRAYS_VNC=1, the window is served to VNC viewers instead, on a
# private virtual X display (scripts/private-display.sh):
# - the display takes only clients that hold the X authority cookie made for the run, so other
#   users of the machine can neither watch nor type into it;
# - x11vnc listens on the loopback address only, on the first free port from 5900 (or on
#   ARRAYS_VNC_PORT), behind a password made for the run, which it reads from a file that only
#   the user can read;
# - a small window manager gives the window and its message boxes their frames and captions, and
#   a session bus of the run's own serves the program.
# Closing the window or Ctrl+C ends the run and removes everything it made; so does the end of
# this script's process, however it ends (scripts/serve-vnc.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  echo "Usage: $0 PROGRAM [ARGUMENT...]" >&2
  echo "       $0 --check" >&2
  exit 2
}
[ $# -ge 1 ] || usage
program="$1"
shift
case "$program" in
  --check) [ $# -eq 0 ] || usage ;;
  -*) usage ;;
  *)
    command -v "$program" >/dev/null ||
      { echo "No program '$program' to start." >&2; usage; }
    ;;
esac

wayland_socket() {
  case "$WAYLAND_DISPLAY" in
    /*) echo "$WAYLAND_DISPLAY" ;;
    *) echo "${XDG_RUNTIME_DIR:-/nonexistent}/$WAYLAND_DISPLAY" ;;
  esac
}

display_reachable() {
  { [ -n "${WAYLAND_DISPLAY:-}" ] && [ -S "$(wayland_socket)" ]; } ||
    { [ -n "${DISPLAY:-}" ] && timeout 10 xdpyinfo >/dev/null 2>&1; }
}

display_named() { [ "${ARRAYS_VNC:-}" != 1 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; }

# Whether the program finds a session bus: the one named, or the user's at its usual place.
session_bus_reachable() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ]
}

# Without one, D-Bus would start a bus for the display (dbus-launch --autolaunch) that stays as
# long as the display does. The program gets a bus of its own instead, through which its
# accessibility still reaches a screen reader's bus. The kernel ends the bus when this process
# ends, the program's once it runs in this one's place, and the bus then removes its socket from
# the temporary folder. Should the bus not come up, the program goes without one.
start_own_session_bus() {
  local bus
  exec {bus}< <(exec setpriv --pdeathsig TERM dbus-daemon --session --nofork --nopidfile \
    --address="unix:tmpdir=${TMPDIR:-/tmp}" --print-address=3 3>&1 >/dev/null 2>&1)
  read -r -t 30 DBUS_SESSION_BUS_ADDRESS <&"$bus" || DBUS_SESSION_BUS_ADDRESS="disabled:"
  exec {bus}<&-
  export DBUS_SESSION_BUS_ADDRESS
}

if display_named && ! display_reachable; then
  echo "Cannot reach the display" \
    "(DISPLAY='${DISPLAY:-}', WAYLAND_DISPLAY='${WAYLAND_DISPLAY:-}');" \
    "unset both to see the window in a VNC viewer instead." >&2
  exit 1
fi
[ "$program" != --check ] || exit 0

if [ "${ARRAYS_VNC:-}" != 1 ]; then
  if display_named; then
    session_bus_reachable || start_own_session_bus
    exec "$program" "$@"
  fi
  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set): serving the window through" \
    "VNC, to this machine only."
fi

# The serving runs in a child that the kernel sends SIGTERM when this process ends, however it
# ends (kill -9 too, which no trap sees), and which then ends what it started, as at Ctrl+C.
setpriv --pdeathsig TERM "$root/scripts/serve-vnc.sh" "$program" "$@"
