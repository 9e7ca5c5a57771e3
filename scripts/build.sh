#!/usr/bin/env bash
# Installs what is missing, then configures and builds the project in build/, or in
# $ARRAYS_BUILD_DIR when that is set. Arguments go to the CMake configuration.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ARRAYS_BUILD_DIR:-$root/build}"
"$root/scripts/install-dependencies.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build"
