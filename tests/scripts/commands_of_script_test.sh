#!/usr/bin/env bash
# The dependency list test's reader of scripts takes only commands for programs: not the words of
# a quoted here-document, an awk program, a quoted text or a case pattern, nor a function of the
# script or a command in a variable; and it finds them wherever they stand: past assignments and
# wrappers, in command and process substitutions, in a here-document that expands, and in the
# texts that bash -c and trap run.
#
#   commands_of_script_test.sh
set -euo pipefail
reader="$(dirname "$0")/commands_of_script.py"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The rows: a script, and the programs that it starts in any order ("-" for none).
rows=(
  $'python3 - "$file" <<\'PYTHON\'\nimport sys\nprint(sys.argv[1])\nPYTHON|python3'
  $'awk \'NR == 1 { print $1 }\' "$file" | sort -u|awk sort'
  $'cat >"$file" <<EOF\nimport $(date -u) and print\nEOF|cat date'
  $'case "$1" in\n  import | print) echo "a (convert) b" ;;\nesac|echo'
  $'env -u DISPLAY HOME="$dir" A=1 timeout 10 setsid xdpyinfo >/dev/null|xdpyinfo'
  $'bash -c \'xauth list\'\ntrap \'rm -f "$file"\' EXIT|bash xauth trap rm'
  $'echo "the $(git log -1) of (import)"|echo git'
  $'helper() { sleep 1; }\nhelper\n"$program" print\ncommand -v import|sleep'
  $'value="$(head -n1 "$file")" && ! grep -q x <(sort "$file")|head grep sort'
  $'exec {lock}<"$dir"\nexec 3<&-|-'
)
status=0
for row in "${rows[@]}"; do
  printf '%s\n' "${row%|*}" >"$scratch/script"
  expected="$(tr ' ' '\n' <<<"${row##*|}" | { grep -vx -- - || true; } | sort | tr '\n' ' ')"
  found="$(python3 "$reader" "$scratch/script" | cut -f2 | sort | tr '\n' ' ')"
  if [ "$found" != "$expected" ]; then
    printf 'FAILED: %s\n  expected: %s\n  found:    %s\n' "${row%|*}" "$expected" "$found" >&2
    status=1
  fi
done
exit "$status"
