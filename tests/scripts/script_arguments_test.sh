#!/usr/bin/env bash
# Every command given arguments it does not take says how to call it (exit code 2) before it
# installs, builds or starts anything, and the fresh root's check refuses a folder that holds
# something, leaving it as it was. The commands run with a PATH of only the few programs that
# reading arguments needs: one that reached for anything else (an installer, a compiler) would
# say "command not found".
#
#   script_arguments_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/bin" "$scratch/full"
for tool in bash env dirname grep sed cmake; do
  ln -s "$(command -v "$tool")" "$scratch/bin/$tool"
done
echo "kept" >"$scratch/full/.kept"
: >"$scratch/file"

# The rows: what the command must answer (usage, or a refusal in one line), the command and its
# arguments.
rows=(
  "usage   scripts/start-program.sh"
  "usage   scripts/start-program.sh --check extra"
  "usage   scripts/start-program.sh --verbose"
  "usage   scripts/start-program.sh $scratch/no-such-program"
  "usage   scripts/serve-vnc.sh"
  "usage   scripts/windows.sh tests"
  "usage   scripts/windows.sh run extra"
  "usage   scripts/fuzz.sh soon"
  "usage   scripts/fuzz.sh 0"
  "usage   scripts/fuzz.sh 60 extra"
  "usage   scripts/test.sh extra"
  "usage   scripts/package.sh extra"
  "usage   scripts/package.sh --output"
  "usage   scripts/package.sh --out $scratch"
  "usage   scripts/build.sh no-such-preset"
  "usage   scripts/bench.sh --filter=AddLastOdd"
  "usage   scripts/bench-startup.sh $scratch/no-such-build"
  "usage   scripts/memcheck.sh FindCommand"
  "usage   scripts/install-dependencies.sh"
  "usage   scripts/install-dependencies.sh --list"
  "usage   scripts/install-dependencies.sh run no-such-section"
  "usage   scripts/fresh-root-check.sh one two"
  "refusal scripts/fresh-root-check.sh $scratch/full"
  "refusal scripts/fresh-root-check.sh $scratch/file"
)
status=0
for row in "${rows[@]}"; do
  read -r answer command <<<"$row"
  # shellcheck disable=SC2086 # the row's words are the command and its arguments
  (cd "$scratch" && env PATH="$scratch/bin" "$source_dir"/$command) \
    >"$scratch/out" 2>"$scratch/err" && code=0 || code=$?
  problems=()
  [ "$code" -eq 2 ] || problems+=("exit code $code")
  [ ! -s "$scratch/out" ] || problems+=("output on stdout")
  ! grep -q 'not found' "$scratch/err" || problems+=("it ran a program")
  case "$answer" in
    usage) grep -q '^Usage: ' "$scratch/err" || problems+=("no usage") ;;
    refusal) [ "$(wc -l <"$scratch/err")" -eq 1 ] || problems+=("not one line") ;;
  esac
  if [ ${#problems[@]} -gt 0 ]; then
    echo "[$command] ${problems[*]}:" >&2
    cat "$scratch/out" "$scratch/err" >&2
    status=1
  fi
done

[ "$(ls -A "$scratch/full")" = .kept ] && [ "$(cat "$scratch/full/.kept")" = kept ] ||
  { echo "the refused folder changed: $(ls -A "$scratch/full")" >&2; status=1; }
[ -f "$scratch/file" ] || { echo "the refused file is gone" >&2; status=1; }
[ -z "$(find "$scratch" -maxdepth 1 -name '*.log')" ] || { echo "a log was left beside the folder" >&2; status=1; }
exit "$status"
