#!/usr/bin/env bash
# Builds the program and starts it; arguments go to the program.
#
# On a machine without a display (neither DISPLAY nor WAYLAND_DISPLAY set) it says so and stops,
# unless ARRAYS_VNC=1 asks it to serve the window to a VNC viewer instead: the program then runs
# on a virtual X display, shown through x11vnc on the loopback address only, port
# ARRAYS_VNC_PORT (5900 unless set), with a password made for the run. Qt's own VNC platform is not used for this: it listens on
# every network interface.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh" run
"$root/scripts/build.sh" run
program="$root/build-run/app/arrays"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

port="${ARRAYS_VNC_PORT:-5900}"
if [ "${ARRAYS_VNC:-}" != 1 ]; then
  echo "No display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "To see it in a VNC viewer on this machine instead: ARRAYS_VNC=1 ./scripts/run.sh" >&2
  exit 1
fi

scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# The virtual display picks a free number and writes it to the file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
display=":$(cat "$scratch/display")"

# A fresh password for this run, so that other users of the machine cannot watch or type; VNC
# reads at most eight characters of it. x11vnc deletes the file once it has read it.
password="$(od -An -N4 -tx1 /dev/urandom | tr -d ' \n')"
(umask 077 && printf '%s\n' "$password" >"$scratch/passwd")

# x11vnc ends by itself when the display goes.
if ! x11vnc -display "$display" -localhost -rfbport "$port" -passwdfile "rm:$scratch/passwd" \
  -forever -shared -quiet -bg -o "$scratch/x11vnc.log" >/dev/null 2>&1; then
  echo "Cannot serve VNC on 127.0.0.1:$port (is the port taken? choose another with" \
    "ARRAYS_VNC_PORT):" >&2
  cat "$scratch/x11vnc.log" >&2
  exit 1
fi

echo "Serving the window on 127.0.0.1:$port (this machine only); connect with:"
echo "  vncviewer 127.0.0.1::$port        password: $password"
echo "(From another machine, forward the port first: ssh -L $port:127.0.0.1:$port THIS-HOST.)"
DISPLAY="$display" "$program" "$@"
