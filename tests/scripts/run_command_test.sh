#!/usr/bin/env bash
# The run command's build, in a copy of the command whose build and start stand in for the real
# ones (a real build takes minutes): a build that fails shows its output on stderr and ends the
# run with exit code 1 before anything starts; a build that works says nothing; and two runs at
# once on one clone build one after the other, the second saying that it waits, and both start
# the program.
#
#   run_command_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/scripts"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/install-dependencies.sh" \
  "$source_dir/scripts/dependencies.txt" "$scratch/scripts/"
# The build notes when it starts and ends, takes a second, and fails when told to, as ninja does:
# the compiler's error on stdout.
cat >"$scratch/scripts/build.sh" <<'BUILD'
#!/bin/sh
echo "start $$" >>"$(dirname "$0")/../builds"
sleep 1
echo "end $$" >>"$(dirname "$0")/../builds"
if [ -e "$(dirname "$0")/../broken" ]; then
  echo "[1/2] Building CXX object ui/CMakeFiles/ui.dir/unit1.cpp.o"
  echo "ui/unit1.cpp:12:3: error: 'Values' was not declared in this scope"
  echo "ninja: build stopped: subcommand failed." >&2
  exit 1
fi
BUILD
cat >"$scratch/scripts/start-program.sh" <<'START'
#!/bin/sh
[ "$1" = --check ] || echo "started $1" >>"$(dirname "$0")/../starts"
START
chmod +x "$scratch/scripts/build.sh" "$scratch/scripts/start-program.sh"

fail() {
  echo "[$1] $2" >&2
  for output in "$scratch"/out.* "$scratch"/err.*; do
    echo "--- $(basename "$output"):" >&2
    cat "$output" >&2
  done
  status=1
}
runs() {
  local run
  rm -f "$scratch"/builds "$scratch"/starts "$scratch"/out.* "$scratch"/err.*
  for run in $(seq "$1"); do
    "$scratch/scripts/run.sh" >"$scratch/out.$run" 2>"$scratch/err.$run" &
  done
  codes=""
  for run in $(seq "$1"); do
    wait -n && codes+="0 " || codes+="$? "
  done
}

# The rows: how many runs start at once, whether the source compiles, and what each run must end
# with.
rows=(
  "1 broken  1"
  "1 builds  0"
  "2 builds  0 0"
)
status=0
for row in "${rows[@]}"; do
  read -r count source expected <<<"$row"
  rm -f "$scratch/broken"
  [ "$source" = builds ] || : >"$scratch/broken"
  runs "$count"
  [ "$codes" = "$expected " ] || fail "$row" "exit codes $codes"
  if [ "$source" = broken ]; then
    grep -q "^ui/unit1.cpp:12:3: error: 'Values' was not declared" "$scratch/err.1" ||
      fail "$row" "the compiler's error is not shown"
    [ ! -e "$scratch/starts" ] || fail "$row" "the program started"
    continue
  fi
  [ "$(wc -l <"$scratch/starts")" -eq "$count" ] || fail "$row" "not $count starts"
  # Each build ends before the next one starts.
  awk 'NR % 2 == 1 && $1 != "start" || NR % 2 == 0 && ($1 != "end" || $2 != pid) { exit 1 }
       { pid = $2 }' "$scratch/builds" || fail "$row" "builds overlap: $(tr '\n' ' ' <"$scratch/builds")"
  waiting="$(cat "$scratch"/err.* | grep -c '^Another run is building the program in build-run/' || true)"
  [ "$waiting" -eq $((count - 1)) ] || fail "$row" "$waiting runs say that they wait"
  [ -z "$(cat "$scratch"/out.* "$scratch"/err.* | grep -v '^Another run is building')" ] ||
    fail "$row" "a run that builds says more"
done
exit "$status"
