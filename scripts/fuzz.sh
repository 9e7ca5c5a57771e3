#!/usr/bin/env bash
# Builds the fuzz target of the text-to-integer conversion with clang in build-fuzz/ and runs it
# for the given number of seconds (default 60). Exits non-zero on any finding; the input that
# caused it is kept in build-fuzz/findings/.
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

# New inputs go to a scratch corpus in the build tree; the committed seeds are only read.
mkdir -p "$build/corpus" "$build/findings"
"$build/fuzz/text_to_integer_fuzzer" -max_total_time="$seconds" -timeout=10 \
  -artifact_prefix="$build/findings/" -dict="$root/fuzz/text_to_integer.dict" \
  "$build/corpus" "$root/fuzz/corpus"
