#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then runs it again under AddressSanitizer and
# UndefinedBehaviorSanitizer and fuzzes the text conversion for a minute. Needs no display; fails
# on any failing test or finding. The exhaustive test takes minutes and is left out: run it with
# `ctest --test-dir build -L exhaustive`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 0 ] || { echo "Usage: $0" >&2; exit 2; }

cd "$root"
scripts/install-dependencies.sh test

scripts/build.sh default
ctest --preset default -j "$(nproc)"

scripts/build.sh sanitize
ctest --preset sanitize -j "$(nproc)"

scripts/fuzz.sh 60

scripts/windows.sh test
