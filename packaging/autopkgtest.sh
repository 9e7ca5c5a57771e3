#!/usr/bin/env bash
# Runs the package's own tests (debian/tests) as Debian runs them: autopkgtest installs the
# package and what the tests depend on into a clean Debian 12 testbed and runs them there. The
# testbed is made from a tarball of a minimal system, which mmdebstrap makes once and which is
# kept in ARRAYS_TESTBED_CACHE (by default ~/.cache/arrays); delete it to have it made anew. An
# ordinary user's testbed is autopkgtest's unshare one, in user namespaces with the subordinate
# ids of /etc/subuid; root's is a chroot, unpacked from the tarball for this run. Prints one line
# for each test; fails, with the end of autopkgtest's log, when any fails.
#
#   packaging/autopkgtest.sh CHANGES_FILE
set -euo pipefail
changes="$(realpath "$1")"
arch="$(dpkg --print-architecture)"

fail() {
  echo "autopkgtest.sh: $*" >&2
  exit 1
}
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
cache="${ARRAYS_TESTBED_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/arrays}"
tarball="$cache/bookworm-$arch.tar"
if [ "$(id -u)" -ne 0 ] && ! grep -q "^$(id -un):" /etc/subuid /etc/subgid 2>/dev/null; then
  fail "the package's tests run in a testbed of user namespaces, which needs subordinate user" \
    "and group ids for $(id -un): add them with" \
    "'sudo usermod --add-subuids 100000-165535 --add-subgids 100000-165535 $(id -un)'"
fi
if [ ! -s "$tarball" ]; then
  echo "Making the package tests' testbed, once: $tarball"
  mkdir -p "$cache"
  # Made under a name of its own and then moved, so that a run that stops leaves no tarball half
  # made. Its name ends in .tar, which tells mmdebstrap the format.
  partial="$cache/bookworm-$arch.partial-$$.tar"
  # The testbed is thrown away after each run: dpkg need not wait for each file to reach the disk.
  if ! mmdebstrap --quiet --variant=apt --architectures="$arch" --dpkgopt=force-unsafe-io \
    bookworm "$partial" \
    "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
    "deb http://deb.debian.org/debian-security bookworm-security main" \
    >"$scratch/mmdebstrap.log" 2>&1; then
    rm -f "$partial"
    cat "$scratch/mmdebstrap.log" >&2
    fail "mmdebstrap could not make the testbed"
  fi
  mv -f "$partial" "$tarball"
fi
if [ "$(id -u)" -eq 0 ]; then
  mkdir "$scratch/testbed"
  tar --extract --file "$tarball" --directory "$scratch/testbed"
  testbed=(chroot "$scratch/testbed")
else
  testbed=(unshare --tarball "$tarball")
fi
echo "Running the package's tests with autopkgtest in a clean testbed (${testbed[0]})"
status=0
autopkgtest --apt-upgrade --output-dir "$scratch/autopkgtest" "$changes" -- "${testbed[@]}" \
  >/dev/null 2>&1 || status=$?
# The summary, one line for each test; the log whole in the output folder.
cat "$scratch/autopkgtest/summary" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
  tail -n 60 "$scratch/autopkgtest/log" >&2 || true
  fail "autopkgtest ends with exit status $status"
fi
