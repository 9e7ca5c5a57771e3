#!/usr/bin/env bash
# Installs what running needs, builds the program alone in build-run/ and starts it: on the
# display, or, on a machine without one (or with ARRAYS_VNC=1), served to a VNC viewer on this
# machine through a private virtual display (scripts/start-program.sh). Arguments go to the
# program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh" run
# A display that is named but unreachable is said before the build, not after it.
"$root/scripts/start-program.sh" --check
"$root/scripts/build.sh" run >/dev/null
exec "$root/scripts/start-program.sh" "$root/build-run/app/arrays" "$@"
