#!/usr/bin/env bash
# Configures and builds one of the build configurations of CMakePresets.json (default: "default",
# the program and the tests in build/). Further arguments go to the build, e.g. --target arrays.
# It installs nothing: each command installs its own part of dependencies.txt first.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
presets="$(cmake --build --list-presets | sed -n 's/^ *"\(.*\)".*/\1/p')"
if ! grep -qx -- "$preset" <<<"$presets"; then
  echo "Usage: $0 [PRESET [BUILD ARGUMENT...]], PRESET one of: ${presets//$'\n'/ }" >&2
  exit 2
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "$@"
