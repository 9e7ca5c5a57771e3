#!/usr/bin/env bash
# The window served through VNC, as scripts/run.sh does on a machine without a display: the
# virtual display refuses a client without the run's X authority cookie while the VNC server
# answers on the loopback address, and Ctrl+C ends the run with everything it started.
#
#   private_display_test.sh START_PROGRAM_SCRIPT PROGRAM
set -euo pipefail
start_program="$1"
program="$2"
scratch="$(mktemp -d)"
run_pid=""
finish() {
  [ -z "$run_pid" ] || kill -KILL -- "-$run_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT

fail() {
  echo "FAILED: $1" >&2
  echo "--- the run's output:" >&2
  cat "$scratch/out" "$scratch/err" >&2
  exit 1
}

# The processes of a session.
session_processes() {
  local stat
  for stat in /proc/[0-9]*/stat; do
    [ "$(sed 's/.*) //' "$stat" 2>/dev/null | cut -d' ' -f4)" = "$1" ] && echo "${stat//[!0-9]/}"
  done
  return 0
}

# A session of its own, so that Ctrl+C can be sent to the run's whole process group, and a
# folder of its own for what it makes.
mkdir "$scratch/tmp"
env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY -u ARRAYS_VNC_PORT HOME="$scratch" \
  TMPDIR="$scratch/tmp" setsid "$start_program" "$program" >"$scratch/out" 2>"$scratch/err" &
run_pid=$!
for _ in $(seq 300); do
  grep -q '^Connect with' "$scratch/out" && break
  kill -0 "$run_pid" 2>/dev/null || fail "the run ended before serving the window"
  sleep 0.1
done
grep -q '^No display here' "$scratch/out" || fail "no line saying that the window goes to VNC"
connect="$(grep '^Connect with' "$scratch/out")" || fail "no connect line"
port="$(sed -n 's/.*127\.0\.0\.1::\([0-9]*\).*/\1/p' <<<"$connect")"
display="$(sed -n 's/.*virtual display \(:[0-9]*\).*/\1/p' <<<"$connect")"
[[ "$connect" =~ password:\ [0-9a-f]{8} ]] || fail "no password in '$connect'"
# The display's socket, known by its inode: once the run has ended, another run on this machine
# may take the same display number.
socket="/tmp/.X11-unix/X${display#:}"
socket_inode="$(stat -c %i "$socket")" || fail "no socket for $display"

# Without the cookie the server itself refuses: it is running, so the refusal is its answer.
if env -u XAUTHORITY HOME="$scratch" xdpyinfo -display "$display" >/dev/null \
  2>"$scratch/xdpyinfo"; then
  fail "xdpyinfo opened $display without the cookie"
fi
grep -q 'Authorization required' "$scratch/xdpyinfo" ||
  fail "xdpyinfo did not meet an authorisation check: $(cat "$scratch/xdpyinfo")"

exec 3<>"/dev/tcp/127.0.0.1/$port" || fail "nothing answers on 127.0.0.1:$port"
read -r -t 10 -n 12 banner <&3 || true
exec 3<&-
[[ "$banner" == RFB\ * ]] || fail "127.0.0.1:$port does not speak VNC: '$banner'"

kill -INT -- "-$run_pid"
for _ in $(seq 100); do
  [ -z "$(session_processes "$run_pid")" ] && break
  sleep 0.1
done
[ -z "$(session_processes "$run_pid")" ] || fail "processes of the run outlive Ctrl+C"
[ "$(stat -c %i "$socket" 2>/dev/null)" != "$socket_inode" ] || fail "the virtual display outlives the run"
[ -z "$(ls -A "$scratch/tmp")" ] || fail "the run leaves $(ls -A "$scratch/tmp") behind"
run_pid=""
