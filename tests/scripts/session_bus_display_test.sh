#!/usr/bin/env bash
# The program started on a display without a session bus gets a bus of the run's own, which ends
# with the program however it ends, and D-Bus starts none for the display (dbus-launch
# --autolaunch, whose bus would stay as long as the display); where there is a bus, named or at
# the user's usual place, the program gets that one and the run starts none.
#
#   session_bus_display_test.sh START_PROGRAM_SCRIPT PROGRAM
set -euo pipefail
start_program="$1"
program="$2"
scratch="$(mktemp -d)"
source "$(dirname "$start_program")/private-display.sh"
runtime_bus_pid=""

# The processes of the run: those that carry its environment, strace's first program aside.
run_processes() {
  grep -lzx "TMPDIR=$scratch/tmp" /proc/[0-9]*/environ 2>/dev/null | tr -dc '0-9\n' |
    grep -vx "${run_pid:-none}" || true
}
finish() {
  local pid
  for pid in $(run_processes) $runtime_bus_pid; do
    kill -KILL "$pid" 2>/dev/null || true
  done
  stop_private_display
  rm -rf "$scratch"
}
trap finish EXIT

fail() {
  echo "FAILED [$row]: $1" >&2
  cat "$scratch/out" "$scratch/err" >&2
  status=1
}

# The display, with a bus that serves as the one named; and a user's bus at its usual place.
mkdir -m 700 "$scratch/display" "$scratch/runtime"
start_private_display "$scratch/display"
named_bus="$DBUS_SESSION_BUS_ADDRESS"
unset DBUS_SESSION_BUS_ADDRESS
dbus-daemon --session --nofork --nopidfile --address="unix:path=$scratch/runtime/bus" \
  --print-address=3 3>"$scratch/runtime-bus" 2>"$scratch/runtime-bus.log" &
runtime_bus_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/runtime-bus" ] && break
  sleep 0.1
done

# The rows: the bus there is, how the program ends, and the bus that the program must get.
rows=(
  "none    TERM own"
  "none    KILL own"
  "named   TERM named"
  "runtime TERM none"
)
status=0
for row in "${rows[@]}"; do
  read -r bus ending expected <<<"$row"
  settings=()
  case "$bus" in
    named) settings=(DBUS_SESSION_BUS_ADDRESS="$named_bus") ;;
    runtime) settings=(XDG_RUNTIME_DIR="$scratch/runtime") ;;
  esac
  rm -rf "$scratch/tmp"
  mkdir "$scratch/tmp"
  # The program takes the script's process, the first that strace notes.
  env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY -u ARRAYS_VNC \
    "${settings[@]}" TMPDIR="$scratch/tmp" \
    strace -f -qq -e trace=execve -e signal=none -s 4096 -o "$scratch/command-lines" \
    "$start_program" "$program" >"$scratch/out" 2>"$scratch/err" &
  run_pid=$!
  if ! timeout 30 xdotool search --sync --name '^Form1$' >/dev/null; then
    fail "the window did not show"
    continue
  fi
  program_pid="$(awk 'NR == 1 { print $1 }' "$scratch/command-lines")"
  address="$(tr '\0' '\n' <"/proc/$program_pid/environ" | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p')"
  case "$expected" in
    own)
      [ -n "$address" ] && [ "$address" != "$named_bus" ] && [ "$address" != disabled: ] ||
        fail "the program has no bus of its own: '$address'"
      ;;
    named) [ "$address" = "$named_bus" ] || fail "the program has not the bus named: '$address'" ;;
    none) [ -z "$address" ] || fail "the program was given a bus: '$address'" ;;
  esac
  [ "$expected" = own ] || ! grep -q 'execve("[^"]*/dbus-daemon"' "$scratch/command-lines" ||
    fail "the run started a bus where there was one"
  ! grep -q 'execve("[^"]*/dbus-launch"' "$scratch/command-lines" ||
    fail "D-Bus was asked to start a bus for the display"

  kill "-$ending" "$program_pid"
  for _ in $(seq 100); do
    [ -n "$(run_processes)" ] || break
    sleep 0.1
  done
  left="$(for pid in $(run_processes); do tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null; echo; done)"
  [ -z "${left//[[:space:]]/}" ] || fail "processes of the run outlive the program: $left"
  # Qt makes a runtime folder there of its own when none is set; the bus's socket must be gone.
  [ -z "$(find "$scratch/tmp" -name 'dbus-*')" ] || fail "the bus's socket is left"
  # strace ends as its first program did, killed: the shell's note of that is no news.
  { wait "$run_pid"; } 2>/dev/null || true
  run_pid=""
done
exit "$status"
