#!/usr/bin/env bash
# Builds the program and makes its Debian package, build/arrays_<version>_<arch>.deb, checked
# as unpacked before it is handed out. Install it with `sudo apt-get install ./build/arrays_*.deb`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
deb="$("$root/packaging/deb.sh" "$root/build" "$root/build")"
echo "Package: ${deb#"$root"/}"
