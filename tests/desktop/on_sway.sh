#!/usr/bin/env bash
# Runs a command on a compositor that draws the windows' frames itself: a headless sway of its own,
# ended when the command ends, with WAYLAND_DISPLAY and SWAYSOCK naming its sockets. sway refuses
# to run as root, so under root it runs as nobody, in a runtime directory of its own; the command
# keeps a private runtime directory of its own too. Usage: on_sway.sh COMMAND [ARGUMENTS...]
set -euo pipefail
server="$(mktemp -d)"  # mode 0700, as Wayland wants
client="$(mktemp -d)"
sway_pid=
finish() {
  if [[ -n "$sway_pid" ]]; then
    kill "$sway_pid" 2>/dev/null || true
    wait "$sway_pid" 2>/dev/null || true
  fi
  rm -rf "$server" "$client"
}
trap finish EXIT

as_user=()
if [[ "$(id -u)" == 0 ]]; then
  chown nobody: "$server"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
printf 'xwayland disable\n' >"$server/config"
XDG_RUNTIME_DIR="$server" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  "${as_user[@]}" sway --config "$server/config" >"$client/sway.log" 2>&1 &
sway_pid=$!
socket=
display=
for _ in $(seq 100); do
  socket="$(find "$server" -maxdepth 1 -type s -name 'sway-ipc.*.sock' -print -quit)"
  display="$(find "$server" -maxdepth 1 -type s -name 'wayland-*' -print -quit)"
  [[ -n "$socket" && -n "$display" ]] && break
  kill -0 "$sway_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$socket" || -z "$display" ]]; then
  echo "sway did not start:" >&2
  cat "$client/sway.log" >&2 || true
  exit 1
fi
XDG_RUNTIME_DIR="$client" WAYLAND_DISPLAY="$display" SWAYSOCK="$socket" "$@"
