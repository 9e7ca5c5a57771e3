#!/usr/bin/env bash
# Builds the program in build-package/ and makes its Debian package,
# build-package/arrays_<version>_<arch>.deb, checked as unpacked before it is handed out. Install it
# with `sudo apt-get install ./build-package/arrays_*.deb`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh" package
"$root/scripts/build.sh" package
deb="$("$root/packaging/deb.sh" "$root/build-package" "$root/build-package")"
echo "Package: ${deb#"$root"/}"
