#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then runs it again under AddressSanitizer and
# UndefinedBehaviorSanitizer, fuzzes the text conversion for a minute and runs the Windows build's
# tests under Wine. Needs no display; fails on any failing test or finding. Each phase starts with
# a heading and ends with the time it took. The exhaustive test takes minutes and is left out:
# run it with `ctest --test-dir build -L exhaustive`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 0 ] || { echo "Usage: $0" >&2; exit 2; }
started=$SECONDS

minutes_and_seconds() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

# Runs one phase under its heading; a failing phase ends the run with its own exit code.
phase() {
  local title="$1" phase_started=$SECONDS
  shift
  printf '\n== %s\n' "$title"
  "$@"
  printf '== %s: done in %s\n' "$title" "$(minutes_and_seconds $((SECONDS - phase_started)))"
}

cd "$root"
phase "Installing what is missing" scripts/install-dependencies.sh test
phase "Building the program and its tests" scripts/build.sh default
phase "Running the tests" ctest --preset default -j "$(nproc)"
phase "Building with the sanitizers" scripts/build.sh sanitize
phase "Running the tests with the sanitizers" ctest --preset sanitize -j "$(nproc)"
phase "Fuzzing the text conversion" scripts/fuzz.sh 60
phase "Building for Windows and running its tests under Wine" scripts/windows.sh test
printf '\nAll tests passed in %s.\n' "$(minutes_and_seconds $((SECONDS - started)))"
