#!/usr/bin/env bash
# Makes the Debian source and binary packages of the last commit with dpkg-buildpackage, checks
# them (packaging/check-package.sh), runs their own tests in a clean testbed
# (packaging/autopkgtest.sh) and only then puts them in the output folder, by default
# build-package/: the .dsc with its tarballs, the .changes and .buildinfo, the program's
# arrays_<version>_<arch>.deb and its debug symbols arrays-dbgsym_<version>_<arch>.ddeb.
# --no-autopkgtest leaves the tests in the testbed out; run them later with
# `packaging/autopkgtest.sh DIR/arrays_*.changes`.
#
#   ./scripts/package.sh [--output DIR] [--no-autopkgtest]
#
# Install it with `sudo apt-get install ./build-package/arrays_*.deb`. The build is reproducible:
# the same commit gives the same files, bit for bit, in any folder and at any time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
usage() {
  echo "Usage: $0 [--output DIR] [--no-autopkgtest]" >&2
  exit 2
}
output="$root/build-package"
autopkgtest=true
while [ $# -gt 0 ]; do
  case "$1" in
    --output) [ $# -ge 2 ] && [ -n "$2" ] || usage; output="$2"; shift 2 ;;
    --no-autopkgtest) autopkgtest=false; shift ;;
    *) usage ;;
  esac
done
"$root/scripts/install-dependencies.sh" package

# The maintainer, named as dch names one; an unfit name stops the command before it builds.
maintainer="$("$root/packaging/maintainer.sh" "$root")"
echo "Maintainer: ${maintainer%%$'\n'*} (${maintainer#*$'\n'})"
maintainer="${maintainer%%$'\n'*}"
[ -z "$(git -C "$root" status --porcelain --untracked-files=no)" ] ||
  echo "Packaging the last commit; the checkout's uncommitted changes are left out."

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The version: the changelog's last entry for the commit tagged with its upstream version
# (v1.0.0 for 1.0.0-1), else a snapshot after it that names the commit by its date, time and hash
# (1.0.0+git20261222.172629.250583b-1), so that a later commit's package upgrades an earlier
# one's.
committed="$(dpkg-parsechangelog --file "$root/debian/changelog" --show-field Version)"
upstream="${committed%-*}"
project="$(sed -n 's/^project(Arrays VERSION \([^ )]*\).*/\1/p' "$root/CMakeLists.txt")"
[ "$upstream" = "$project" ] || {
  echo "debian/changelog's last entry is for $upstream, CMakeLists.txt's project for $project." >&2
  exit 1
}
commit_time="$(git -C "$root" log -1 --format=%ct)"
if ! git -C "$root" tag --points-at HEAD | grep -qxF "v$upstream"; then
  upstream="$upstream+git$(date -u -d "@$commit_time" +%Y%m%d.%H%M%S).$(git -C "$root" rev-parse --short=7 HEAD)"
fi
version="$upstream-${committed##*-}"
# Time stamps come from the commit, never from the clock, through the changelog entry's date, as
# dpkg-buildpackage and sbuild take them when they build the source package again.
unset SOURCE_DATE_EPOCH
date="$(LC_ALL=C date -u -R -d "@$commit_time")"
echo "Version: $version, of $date"
source_tree="$scratch/arrays-$upstream"
# The upstream tarball is the commit without debian/, which dpkg-source packs on its own. Its files
# have the modes that dpkg-source gives them when it unpacks the source package (umask 022, where
# git's own default leaves them group-writable), so that the source package built again from it
# packs debian/ into the same bytes.
umask 022
git -C "$root" -c tar.umask=0022 archive --format=tar --prefix="arrays-$upstream/" HEAD -- . \
  ':!debian' | xz -9 --threads=1 >"$scratch/arrays_$upstream.orig.tar.xz"
git -C "$root" -c tar.umask=0022 archive --format=tar --prefix="arrays-$upstream/" HEAD |
  tar -x -C "$scratch"

# The maintainer goes into the control file and signs the changelog's unreleased entry, as dch
# does for whoever edits such an entry; the entry gets the version and the commit's date.
for file in control changelog; do
  MAINTAINER="$maintainer" VERSION="$version" DATE="$date" awk '
    /^Maintainer: / && !done { print "Maintainer: " ENVIRON["MAINTAINER"]; done = 1; next }
    /^arrays \(/ && !versioned { sub(/\([^)]*\)/, "(" ENVIRON["VERSION"] ")"); versioned = 1 }
    /^ -- / && !done { print " -- " ENVIRON["MAINTAINER"] "  " ENVIRON["DATE"]; done = 1; next }
    { print }' "$source_tree/debian/$file" >"$source_tree/debian/$file.new"
  mv "$source_tree/debian/$file.new" "$source_tree/debian/$file"
done

echo "Building the packages with dpkg-buildpackage"
if ! (cd "$source_tree" &&
  dpkg-buildpackage --build=full --unsigned-source --unsigned-changes -j"$(nproc)") \
  >"$scratch/build.log" 2>&1; then
  tail -n 40 "$scratch/build.log" >&2
  echo "dpkg-buildpackage failed." >&2
  exit 1
fi
# What the build's tests (dh_auto_test) say at their end; DEB_BUILD_OPTIONS=nocheck runs none.
sed -n 's/^\([0-9]*% tests passed.*\)/The build'"'"'s tests: \1/p' "$scratch/build.log"
changes="$scratch/arrays_${version}_$(dpkg --print-architecture).changes"
# The tests in the testbed mostly wait on its package installation; the checks, lintian the
# longest of them, run beside them.
# Started under job control, they have a process group of their own, which ends with this command
# if a check fails.
tests=
if "$autopkgtest"; then
  set -m
  "$root/packaging/autopkgtest.sh" "$changes" >"$scratch/autopkgtest.out" 2>&1 &
  tests=$!
  set +m
  trap '[ -z "$tests" ] || kill -- "-$tests" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
fi
ARRAYS_MAINTAINER="$maintainer" "$root/packaging/check-package.sh" "$changes"
if [ -n "$tests" ]; then
  status=0
  wait "$tests" || status=$?
  tests=
  cat "$scratch/autopkgtest.out"
  [ "$status" -eq 0 ] || exit "$status"
fi

# Every check passed: the files listed in the .changes, and the .changes itself, are handed out.
mkdir -p "$output"
for file in $(sed -n '/^Files:/,/^[^ ]/{/^ /s/.* //p}' "$changes") "$(basename "$changes")"; do
  mv -f "$scratch/$file" "$output/"
  echo "${output%/}/$file"
done
