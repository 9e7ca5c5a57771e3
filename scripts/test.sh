#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then runs it again under AddressSanitizer and
# UndefinedBehaviorSanitizer and fuzzes the text conversion for a minute. Needs no display; fails
# on any failing test or finding. The exhaustive test takes minutes and is left out: run it with
# `ctest --test-dir build -L exhaustive`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)" -LE exhaustive

ARRAYS_BUILD_DIR="$root/build-sanitize" "$root/scripts/build.sh" -DARRAYS_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$(nproc)" -LE exhaustive

"$root/scripts/fuzz.sh" 60

"$root/scripts/windows.sh" test
