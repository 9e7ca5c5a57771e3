#!/usr/bin/env bash
# Installs what running needs, builds the program alone in build-run/ and starts it: on the
# display, or, on a machine without one (or with ARRAYS_VNC=1), served to a VNC viewer on this
# machine through a private virtual display (scripts/start-program.sh). Arguments go to the
# program. The build is quiet unless it fails, and then shows its output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh" run
# A display that is named but unreachable is said before the build, not after it.
"$root/scripts/start-program.sh" --check

# One build at a time in build-run/: two at once break each other's (a compiler reading what the
# other one writes, "Text file busy"). A second run waits for the first one's build, not for its
# window.
mkdir -p "$root/build-run"
exec {lock}<"$root/build-run"
if ! flock --nonblock "$lock"; then
  echo "Another run is building the program in build-run/: waiting for it to finish." >&2
  flock "$lock"
fi
if ! output="$("$root/scripts/build.sh" run 2>&1)"; then
  printf '%s\n' "$output" >&2
  exit 1
fi
exec {lock}<&-
exec "$root/scripts/start-program.sh" "$root/build-run/app/arrays" "$@"
