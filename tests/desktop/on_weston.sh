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

# A headless compositor has no seat. Qt's Wayland text input then has no input device, and a
# window that loses the focus crashes inside it; the compose input context needs no seat, so the
# suite runs on that one.
WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose "$@"
