#!/usr/bin/env bash
# Builds the project and runs the window tests under Valgrind's memcheck, the test executables side
# by side: any memory error, or a block definitely lost, fails the run. It takes about two minutes
# on two cores, so it is not part of scripts/test.sh. Logs go to build/memcheck/.
#
# Extra arguments go to every test executable, e.g. --gtest_filter='FindCommand.*'.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
logs="$root/build/memcheck"
executables=(window_robustness_tests window_tests)
for argument in "$@"; do
  [[ "$argument" == --gtest_* ]] || { echo "Usage: $0 [--gtest_OPTION...]" >&2; exit 2; }
done

"$root/scripts/install-dependencies.sh" memcheck
"$root/scripts/build.sh" default
mkdir -p "$logs"

run_one() {
  local name="$1"
  shift
  QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full \
    --errors-for-leak-kinds=definite --error-exitcode=1 --num-callers=30 \
    --log-file="$logs/$name.valgrind.log" "$root/build/tests/ui/$name" "$@" \
    >"$logs/$name.out" 2>&1
}

declare -A pids
for name in "${executables[@]}"; do
  run_one "$name" "$@" &
  pids[$name]=$!
done

status=0
for name in "${executables[@]}"; do
  if wait "${pids[$name]}"; then result=passed; else result=FAILED; status=1; fi
  summary="$(grep -h 'ERROR SUMMARY' "$logs/$name.valgrind.log" | sed 's/^==[0-9]*== //' || true)"
  lost="$(grep -h 'definitely lost' "$logs/$name.valgrind.log" | sed 's/^==[0-9]*== *//' || true)"
  echo "$name: $result; $summary; ${lost:-no leaks reported}"
done
[ "$status" -eq 0 ] || echo "See $logs/ for the tests' output and Valgrind's reports." >&2
exit "$status"
