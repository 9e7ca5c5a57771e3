#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then runs it again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the Windows build's tests under Wine while it fuzzes the
# text conversion for half a minute; the package test runs beside all of them. Needs no display;
# fails on any failing test or finding. Each phase starts with a heading and ends with the time it
# took. The exhaustive test takes minutes and is left out: run it with
# `ctest --test-dir build -L exhaustive`.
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

# Many tests spend most of their time waiting (on a display that never answers, on a child
# process's time limit, on a package build's single-threaded steps) and hold a test slot without
# using a processor: two slots more than processors keep the processors busy.
jobs=$(($(nproc) + 2))

# Two runs go beside the phases and report at the end, each under its heading with its time; a
# failing one fails the command there. The package test (CTest's package_reproducible) builds the
# package twice and installs it into a clean testbed, minutes of processor work that held the
# test phase long after the other tests had ended: started first and at a lower priority, it takes
# the processors that the phases leave idle (the waiting tests, the Windows tests) and slows them
# little. The
# fuzz run, one processor for half a minute, runs beside the Windows tests, which take their turns
# on one Wine desktop and leave the processors idle most of the time. Started under job control,
# each has a process group of its own, which ends with this script if a phase fails.
beside="$(mktemp -d)"
declare -A beside_pids=()
end_beside() {
  local pid
  for pid in "${beside_pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
}
trap 'end_beside; rm -rf "$beside"' EXIT
start_beside() {
  local name="$1"
  shift
  set -m
  {
    local started_at=$SECONDS status=0
    "$@" || status=$?
    echo "$((SECONDS - started_at))" >"$beside/$name.time"
    exit "$status"
  } >"$beside/$name.log" 2>&1 &
  beside_pids[$name]=$!
  set +m
}
finish_beside() {
  local name="$1" title="$2" status=0
  printf '\n== %s\n' "$title"
  wait "${beside_pids[$name]}" || status=$?
  unset "beside_pids[$name]"
  cat "$beside/$name.log"
  [ "$status" -eq 0 ] || exit "$status"
  printf '== %s: done in %s\n' "${title%% (*}" \
    "$(minutes_and_seconds "$(cat "$beside/$name.time")")"
}

# The fuzz targets are built before the fuzz run starts, so that its minute is as long as the
# Windows tests, not as long as them and the fuzz build.
build_windows_and_fuzz_targets() {
  scripts/windows.sh
  scripts/build.sh fuzz
}

cd "$root"
phase "Installing what is missing" scripts/install-dependencies.sh test
start_beside package nice -n 10 tests/packaging/package_test.sh "$root"
phase "Building the program and its tests" scripts/build.sh default
phase "Running the tests" ctest --preset default -j "$jobs" -E '^package_reproducible$'
phase "Building with the sanitizers" scripts/build.sh sanitize
phase "Running the tests with the sanitizers" ctest --preset sanitize -j "$jobs"
phase "Building for Windows and the fuzz targets" build_windows_and_fuzz_targets
start_beside fuzz scripts/fuzz.sh 30
phase "Running the Windows tests under Wine" scripts/windows.sh test
finish_beside fuzz "Fuzzing the text conversion (beside the Windows tests)"
finish_beside package "The package test (beside the other phases)"
printf '\nAll tests passed in %s.\n' "$(minutes_and_seconds $((SECONDS - started)))"
