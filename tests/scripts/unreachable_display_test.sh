#!/usr/bin/env bash
# A display that is named but cannot be reached ends the start with one line and exit code 1,
# before any program starts: an X display that nobody serves, a Wayland socket that is not there.
#
#   unreachable_display_test.sh START_PROGRAM_SCRIPT
set -euo pipefail
start_program="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Stands in for the program: it only leaves a mark that it was started.
printf '#!/bin/sh\ntouch "%s/started"\n' "$scratch" >"$scratch/program"
chmod +x "$scratch/program"

unserved_x_display=":$((60000 + RANDOM % 5000))"
rows=(
  "DISPLAY=$unserved_x_display"
  "WAYLAND_DISPLAY=no-such-compositor XDG_RUNTIME_DIR=$scratch"
  "DISPLAY=$unserved_x_display WAYLAND_DISPLAY=no-such-compositor XDG_RUNTIME_DIR=$scratch"
)
status=0
for row in "${rows[@]}"; do
  # shellcheck disable=SC2086 # the row is a list of assignments
  env -u DISPLAY -u WAYLAND_DISPLAY -u ARRAYS_VNC $row "$start_program" "$scratch/program" \
    >"$scratch/out" 2>"$scratch/err" && code=0 || code=$?
  problems=()
  [ "$code" -eq 1 ] || problems+=("exit code $code")
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || problems+=("$(wc -l <"$scratch/err") lines on stderr")
  [ ! -s "$scratch/out" ] || problems+=("output on stdout")
  [ ! -e "$scratch/started" ] || problems+=("the program started")
  if [ ${#problems[@]} -gt 0 ]; then
    echo "[$row] ${problems[*]}:" >&2
    cat "$scratch/out" "$scratch/err" >&2
    status=1
  fi
  rm -f "$scratch/started"
done
exit "$status"
