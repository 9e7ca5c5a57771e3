#!/usr/bin/env bash
# Runs a command on a desktop of its own as a screen reader meets one: the project's private X
# display with its window manager and its own D-Bus session, on which the accessibility bus and
# its registry start when first asked for. Everything it started ends with the command.
#   on_accessibility_bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail
source "$(cd "$(dirname "$0")/../.." && pwd)/scripts/private-display.sh"
scratch="$(mktemp -d)"  # mode 0700: the session's runtime folder
finish() {
  stop_private_display
  rm -rf "$scratch"
}
trap finish EXIT

export XDG_RUNTIME_DIR="$scratch" HOME="$scratch"
unset AT_SPI_BUS_ADDRESS
start_private_display "$scratch" || exit 1
"$@"
