#!/usr/bin/env bash
# Runs a command on a desktop of its own as a screen reader meets one: a private X display
# (Xvfb) with a window manager, and a private D-Bus session, on which the accessibility bus and
# its registry start when first asked for. Everything it started ends with the command.
#   on_accessibility_bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail
scratch="$(mktemp -d)"  # mode 0700: the session's runtime folder
xvfb_pid=
finish() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap finish EXIT

# The display number is the first free one, as the server itself finds it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" \
  2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$scratch/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -s "$scratch/display" ]]; then
  echo "Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$(head -n1 "$scratch/display")" XDG_RUNTIME_DIR="$scratch" HOME="$scratch"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The window manager and the command share the session; the session's bus ends with it.
dbus-run-session -- bash -c 'openbox >"$XDG_RUNTIME_DIR/openbox.log" 2>&1 &
  openbox_pid=$!
  status=0
  "$@" || status=$?
  kill "$openbox_pid" 2>/dev/null || true
  exit "$status"' on_accessibility_bus "$@"
