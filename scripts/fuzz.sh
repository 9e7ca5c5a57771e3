#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs them one after the other for the given
# number of seconds in all (default 60), half each: the text-to-integer conversion and the form
# descriptions' reader. Exits non-zero on any finding; the input that caused it is kept in
# build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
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
first_half=$(((seconds + 1) / 2))
fuzz text_to_integer_fuzzer "$first_half" "$root/fuzz/text_to_integer.dict" "$build/corpus" \
  "$root/fuzz/corpus"
if [ "$seconds" -gt "$first_half" ]; then
  # The program's own form description is a seed too.
  mkdir -p "$build/form_description_corpus"
  cp "$root/ui/unit1.ui" "$build/form_description_corpus/unit1.ui"
  fuzz form_description_fuzzer "$((seconds - first_half))" "$root/fuzz/form_description.dict" \
    "$build/form_description_corpus" "$root/fuzz/form_description_corpus"
fi
