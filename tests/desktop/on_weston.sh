#!/usr/bin/env bash
# Runs one window test suite on a Wayland compositor: a headless weston of its own, on a private
# runtime directory, ended when the suite ends. Usage: on_weston.sh SUITE [ARGUMENTS...]
set -euo pipefail
runtime="$(mktemp -d)"  # mode 0700, as Wayland wants
weston_pid=
finish() {
  if [[ -n "$weston_pid" ]]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap finish EXIT

export XDG_RUNTIME_DIR="$runtime"
socket=arrays-tests
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --log="$runtime/weston.log" &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S "$runtime/$socket" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -S "$runtime/$socket" ]]; then
  echo "weston did not start:" >&2
  cat "$runtime/weston.log" >&2 || true
  exit 1
fi

# A suite that ends before its last test has reported would pass unseen when it ends with 0, as
# the program's watch ends a stalled teardown; GoogleTest removes this file only once every test
# has reported.
export TEST_PREMATURE_EXIT_FILE="$runtime/premature-exit"
# A headless compositor has no seat. Qt's Wayland text input then has no input device, and a
# window that loses the focus crashes inside it; the compose input context needs no seat, so the
# suite runs on that one.
status=0
WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose "$@" || status=$?
if [[ -e "$TEST_PREMATURE_EXIT_FILE" ]]; then
  echo "the suite ended before all of its tests had reported" >&2
  exit 1
fi
exit "$status"
