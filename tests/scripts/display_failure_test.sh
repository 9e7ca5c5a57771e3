#!/usr/bin/env bash
# When the private virtual display cannot start, the VNC run and the Windows tests stop with one
# line that says why, exit code 1, before the Windows build and without leaving anything behind.
# The display fails as an X server does when it cannot listen: an Xvfb standing in for the real
# one says so in the real one's words and ends.
#
#   display_failure_test.sh SOURCE_DIR PROGRAM
set -euo pipefail
source_dir="$1"
program="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/bin" "$scratch/tmp"
cat >"$scratch/bin/Xvfb" <<'XVFB'
#!/bin/sh
printf '%s\n' "_XSERVTransMakeAllCOTSServerListeners: server already running" "(EE) " \
  "Fatal server error:" \
  "(EE) Cannot establish any listening sockets - Make sure an X server isn't already running(EE) " >&2
exit 1
XVFB
chmod +x "$scratch/bin/Xvfb"
expected="The private virtual display did not start: Xvfb ended: Cannot establish any listening sockets"

# The rows: the command, and what it may print on stdout before the display fails.
rows=(
  "scripts/start-program.sh $program|^No display here"
  "scripts/windows.sh test|^$"
)
status=0
for row in "${rows[@]}"; do
  command="${row%%|*}"
  # shellcheck disable=SC2086 # the row's words are the command and its arguments
  env -u DISPLAY -u WAYLAND_DISPLAY -u ARRAYS_VNC PATH="$scratch/bin:$PATH" TMPDIR="$scratch/tmp" \
    "$source_dir"/$command >"$scratch/out" 2>"$scratch/err" </dev/null && code=0 || code=$?
  problems=()
  [ "$code" -eq 1 ] || problems+=("exit code $code")
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || problems+=("$(wc -l <"$scratch/err") lines on stderr")
  grep -q "^$expected" "$scratch/err" || problems+=("not the line expected")
  ! grep -qv -e "${row#*|}" "$scratch/out" || problems+=("more on stdout")
  [ -z "$(ls -A "$scratch/tmp")" ] || problems+=("left $(ls -A "$scratch/tmp")")
  if [ ${#problems[@]} -gt 0 ]; then
    echo "[$command] ${problems[*]}:" >&2
    cat "$scratch/out" "$scratch/err" >&2
    status=1
  fi
  rm -rf "${scratch:?}/tmp/"*
done
exit "$status"
