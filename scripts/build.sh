#!/usr/bin/env bash
# Configures and builds one of the build configurations of CMakePresets.json (default: "default",
# the program and the tests in build/). Further arguments go to the build, e.g. --target arrays.
# It installs nothing: each command installs its own part of dependencies.txt first.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "$@"
