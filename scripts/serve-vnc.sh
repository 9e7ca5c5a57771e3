#!/usr/bin/env bash
# Serves a program's window to VNC viewers on this machine, on a private virtual display
# (scripts/private-display.sh), until the program ends; scripts/start-program.sh, which says
# what the run guards against, starts it as a child that ends with it.
#
#   scripts/serve-vnc.sh PROGRAM [ARGUMENT...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/private-display.sh"
[ $# -ge 1 ] || { echo "Usage: $0 PROGRAM [ARGUMENT...]" >&2; exit 2; }
program="$1"
shift

# Everything the run makes lives in one private folder, removed at the end with the processes.
scratch="$(mktemp -d)"
pids=()
clean_up() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  stop_private_display
  rm -rf "$scratch"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

fail() {
  echo "$1" >&2
  [ -z "${2:-}" ] || cat "$2" >&2
  exit 1
}

# Waits up to thirty seconds for a file to hold a line matching a pattern while a process lives.
wait_for_line() {
  local file="$1" pattern="$2" pid="$3"
  for _ in $(seq 300); do
    grep -q "$pattern" "$file" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

start_private_display "$scratch" || exit 1
display="$DISPLAY"

# A runtime folder of the run's own, which Qt asks for.
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# VNC reads at most eight characters of a password, so each is drawn from letters and digits
# (about 48 bits in all), against another local user guessing at the loopback port. 256 random
# bytes hold far more than eight of them. x11vnc deletes the file once it has read it.
password="$(head -c 256 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9')"
password="${password:0:8}"
(umask 077 && printf '%s\n' "$password" >"$scratch/passwd")
port_option=()
[ -z "${ARRAYS_VNC_PORT:-}" ] || port_option=(-rfbport "$ARRAYS_VNC_PORT")
# IPv4's loopback address only: asked for IPv6 too, x11vnc also waits seconds for a name lookup.
# No shared memory: x11vnc leaves its segments behind when the display ends before it does, as
# at Ctrl+C, and the machine's segments run out after some hundred runs.
x11vnc -display "$display" -auth "$XAUTHORITY" -localhost -noipv6 -rfbportv6 -1 -noshm \
  "${port_option[@]}" -passwdfile "rm:$scratch/passwd" -forever -shared -quiet \
  -o "$scratch/x11vnc.log" >"$scratch/x11vnc.out" 2>&1 &
pids+=($!)
wait_for_line "$scratch/x11vnc.out" '^PORT=' "${pids[-1]}" ||
  fail "Cannot serve VNC on 127.0.0.1 (with ARRAYS_VNC_PORT, is the port taken?):" \
    "$scratch/x11vnc.log"
port="$(sed -n 's/^PORT=//p' "$scratch/x11vnc.out")"

echo "Connect with: vncviewer 127.0.0.1::$port    password: $password    (virtual display $display)"
echo "From another machine, forward the port first: ssh -L $port:127.0.0.1:$port THIS-HOST"
QT_QPA_PLATFORM=xcb "$program" "$@" &
pids+=($!)
wait "${pids[-1]}"
