#!/usr/bin/env bash
# Builds the program in build-package/ and makes its Debian package,
# build-package/arrays_<version>_<arch>.deb, checked as unpacked before it is handed out. Install it
# with `sudo apt-get install ./build-package/arrays_*.deb`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 0 ] || { echo "Usage: $0" >&2; exit 2; }
"$root/scripts/install-dependencies.sh" package

# The package names its maintainer the way Debian's tools do, by DEBFULLNAME and DEBEMAIL. Left
# unset, they come from git: the identity configured for this checkout, or else the author of the
# commit being packaged.
if [ -z "${DEBFULLNAME:-}" ] || [ -z "${DEBEMAIL:-}" ]; then
  git_identity() { git -C "$root" config "user.$1" || git -C "$root" log -1 --format="$2"; }
  DEBFULLNAME="${DEBFULLNAME:-$(git_identity name %an 2>/dev/null || true)}"
  DEBEMAIL="${DEBEMAIL:-$(git_identity email %ae 2>/dev/null || true)}"
  [ -n "$DEBFULLNAME" ] && [ -n "$DEBEMAIL" ] || {
    echo "Set DEBFULLNAME and DEBEMAIL to the name and e-mail address of the package's maintainer." >&2
    exit 1
  }
  echo "Maintainer (from git; set DEBFULLNAME and DEBEMAIL to change it): $DEBFULLNAME <$DEBEMAIL>"
fi
export DEBFULLNAME DEBEMAIL
"$root/scripts/build.sh" package
deb="$("$root/packaging/deb.sh" "$root/build-package" "$root/build-package")"
echo "Package: ${deb#"$root"/}"
