#!/usr/bin/env bash
# Builds the fuzz target of the text-to-integer conversion with clang in build-fuzz/ and runs it
# for the given number of seconds (default 30). Exits non-zero on any finding; the input that
# caused it is kept in build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
build="$root/build-fuzz"
if [ $# -gt 1 ] || ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "Usage: $0 [SECONDS]" >&2
  exit 2
fi

"$root/scripts/install-dependencies.sh" fuzz
"$root/scripts/build.sh" fuzz

# A finding's stack is named by clang's own symbolizer, which only llvm-14 holds by that name.
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer

# New inputs go to a scratch corpus in the build tree; the committed seeds are only read.
# fuzz TARGET SECONDS DICTIONARY SCRATCH_CORPUS SEEDS...
fuzz() {
  local target="$1" time="$2" dictionary="$3" corpus="$4"
  shift 4
  mkdir -p "$corpus" "$build/findings"
  echo "Fuzzing with $target for $time s"
  "$build/fuzz/$target" -max_total_time="$time" -timeout=10 \
    -artifact_prefix="$build/findings/" -dict="$dictionary" "$corpus" "$@"
}
fuzz text_to_integer_fuzzer "$seconds" "$root/fuzz/text_to_integer.dict" "$build/corpus" \
  "$root/fuzz/corpus"
