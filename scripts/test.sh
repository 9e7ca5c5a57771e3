#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then runs it again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the Windows build's tests under Wine while it fuzzes the
# text conversion for half a minute. Needs no display; fails on any
# failing test or finding. Each phase starts with a heading and ends with the time it took. The
# exhaustive test takes minutes and is left out: run it with `ctest --test-dir build -L exhaustive`.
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

# The fuzz run, one processor for half a minute, runs beside the Windows tests, which take their
# turns on one Wine desktop and leave the processors idle most of the time; its output and result
# come after theirs. Started under job control, it has a process group of its own, which ends with
# this script if a phase fails.
fuzz_log="$(mktemp)"
fuzz_pid=
end_fuzzing() { [ -z "$fuzz_pid" ] || kill -- "-$fuzz_pid" 2>/dev/null || true; }
trap 'end_fuzzing; rm -f "$fuzz_log" "$fuzz_log.time"' EXIT
start_fuzzing() {
  set -m
  {
    local fuzz_started=$SECONDS status=0
    scripts/fuzz.sh 30 || status=$?
    echo "$((SECONDS - fuzz_started))" >"$fuzz_log.time"
    exit "$status"
  } >"$fuzz_log" 2>&1 &
  fuzz_pid=$!
  set +m
}
finish_fuzzing() {
  local status=0
  printf '\n== Fuzzing the text conversion (beside the Windows tests)\n'
  wait "$fuzz_pid" || status=$?
  fuzz_pid=
  cat "$fuzz_log"
  [ "$status" -eq 0 ] || exit "$status"
  printf '== Fuzzing: done in %s\n' \
    "$(minutes_and_seconds "$(cat "$fuzz_log.time")")"
}

# The fuzz targets are built before the fuzz run starts, so that its minute is as long as the
# Windows tests, not as long as them and the fuzz build.
build_windows_and_fuzz_targets() {
  scripts/windows.sh
  scripts/build.sh fuzz
}

cd "$root"
phase "Installing what is missing" scripts/install-dependencies.sh test
phase "Building the program and its tests" scripts/build.sh default
phase "Running the tests" ctest --preset default -j "$jobs"
phase "Building with the sanitizers" scripts/build.sh sanitize
phase "Running the tests with the sanitizers" ctest --preset sanitize -j "$jobs"
phase "Building for Windows and the fuzz targets" build_windows_and_fuzz_targets
start_fuzzing
phase "Running the Windows tests under Wine" scripts/windows.sh test
finish_fuzzing
printf '\nAll tests passed in %s.\n' "$(minutes_and_seconds $((SECONDS - started)))"
