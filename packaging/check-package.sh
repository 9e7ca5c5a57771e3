#!/usr/bin/env bash
# Checks the packages that dpkg-buildpackage made, as Debian and a user meet them: the upload
# holds a source package, a .buildinfo, the program's package and its debug symbols; lintian finds
# nothing in any of them (pedantic, info and experimental tags too; the package overrides none);
# debian/copyright is machine-readable; and the program's package, unpacked into a scratch folder,
# has its control fields, a hardened and stripped program that looks for no library beside
# itself, debug symbols for that very program, desktop files, icons and a manual page that pass
# their checks; and its own tests (debian/tests) pass in a clean testbed, run by autopkgtest.
#
#   ARRAYS_MAINTAINER="Name <address>" packaging/check-package.sh CHANGES_FILE
set -euo pipefail
changes="$(realpath "$1")"
folder="$(dirname "$changes")"

fail() {
  echo "check-package.sh: $*" >&2
  exit 1
}

version="$(sed -n 's/^Version: //p' "$changes")"
arch="$(dpkg --print-architecture)"
deb="$folder/arrays_${version}_${arch}.deb"
# The files of the upload: the last word of each line of the .changes' Files field.
listed="$(sed -n '/^Files:/,/^[^ ]/{/^ /s/.* //p}' "$changes")"
for file in "arrays_$version.dsc" "arrays_${version}_$arch.buildinfo" "$(basename "$deb")"; do
  grep -qxF "$file" <<<"$listed" || fail "the .changes lists no $file"
done
# The debug symbols: a .deb made by debhelper (.ddeb where dpkg names them so).
debug_package="$(grep -xF -e "arrays-dbgsym_${version}_$arch.deb" \
  -e "arrays-dbgsym_${version}_$arch.ddeb" <<<"$listed")" ||
  fail "the .changes lists no debug symbols package arrays-dbgsym"
ddeb="$folder/$debug_package"
for file in $listed; do
  [ -s "$folder/$file" ] || fail "missing $file"
done

# lintian, single-threaded for most of its half minute, runs beside the other checks and the
# package's tests, which mostly wait on the testbed's package installation; its tags are read at
# the end.
scratch="$(mktemp -d)"
lintian_run=
trap '[ -z "$lintian_run" ] || kill "$lintian_run" 2>/dev/null || true; rm -rf "$scratch"' EXIT
lintian --pedantic --display-info --display-experimental --fail-on none "$changes" \
  >"$scratch/lintian.tags" 2>/dev/null &
lintian_run=$!
dpkg-source --no-check --extract "$folder/arrays_$version.dsc" "$scratch/source" >/dev/null
/usr/bin/python3 - "$scratch/source/debian/copyright" <<'PYTHON' ||
import sys
from debian import copyright
with open(sys.argv[1], encoding="utf-8") as file:
    copyright.Copyright(file, strict=True)
PYTHON
  fail "debian/copyright is not in the machine-readable format"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = arrays ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "architecture is '$(field Architecture)'"
[ "$(field Maintainer)" = "$ARRAYS_MAINTAINER" ] || fail "maintainer is '$(field Maintainer)'"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no long description"
# The dependencies come from the program's libraries.
depends=" $(field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | tr '\n' ' ')"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ "$depends" == *" $library "* ]] || fail "Depends lacks $library: $(field Depends)"
done

root="$scratch/root"
dpkg-deb --extract "$deb" "$root"
outside="$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)"
[ -z "$outside" ] || fail "files outside /usr: $outside"

[ -x "$root/usr/bin/arrays" ] || fail "no program at /usr/bin/arrays"
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not exactly one desktop entry"
id="$(basename "${entries[0]}" .desktop)"
for file in \
  "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "usr/share/man/man1/arrays.1.gz" \
  "usr/share/doc/arrays/changelog.Debian.gz" \
  "usr/share/doc/arrays/copyright"; do
  [ -s "$root/$file" ] || fail "missing /$file"
done
# Each of hicolor's sizes, a PNG as large as its folder says: its header holds its width and
# height at bytes 16 to 23.
for size in 16 22 24 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  [ -s "$png" ] || fail "no icon of $size x $size pixels"
  [ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')" = \
    "0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
    fail "the icon in ${size}x$size is not $size x $size pixels"
done

entry_key() { sed -n "s/^$1=//p" "${entries[0]}"; }
[ "$(entry_key Icon)" = "$id" ] || fail "the desktop entry's icon is not $id"
[ -x "$root/usr/bin/$(entry_key Exec | cut -d' ' -f1)" ] || fail "Exec names no installed program"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"
desktop-file-validate "${entries[0]}" || fail "desktop-file-validate rejects the entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli rejects the metainfo"

program="$root/usr/bin/arrays"
dynamic="$(readelf --dynamic "$program")"
! grep -E '\((RUNPATH|RPATH)\)' <<<"$dynamic" >&2 || fail "the program carries a library path"
grep -qE '\(FLAGS\).*BIND_NOW' <<<"$dynamic" || fail "the program is not linked with -z now"
# What readelf prints is read whole before it is searched: a search that stops at its first match
# would end the pipe under readelf, whose next write then fails the pipeline.
grep -q GNU_RELRO <<<"$(readelf --program-headers "$program")" || fail "the program has no RELRO"
sections="$(readelf --section-headers --wide "$program")"
! grep -E ' \.(symtab|debug_[a-z]+|comment) ' <<<"$sections" >&2 || fail "the program is not stripped"
symbols="$(readelf --dyn-syms --wide "$program")"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
grep -qE '__[a-z]+_chk\b' <<<"$symbols" || fail "the program calls no fortified function"

# The debug symbols are those of this program: the debugger finds them by its build id.
build_id="$(readelf --notes "$program" | sed -n 's/^ *Build ID: //p')"
[ -n "$build_id" ] || fail "the program has no build id"
debug_file="usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
dpkg-deb --extract "$ddeb" "$scratch/debug"
[ -s "$scratch/debug/$debug_file" ] || fail "the debug symbols package has no /$debug_file"
debug_sections="$(readelf --section-headers --wide "$scratch/debug/$debug_file" 2>/dev/null)" || true
grep -q ' \.debug_info ' <<<"$debug_sections" || fail "/$debug_file holds no debug information"

manual="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/arrays.1.gz" \
  2>&1 >/dev/null)"
[ -z "$manual" ] || fail "man warns about the manual page:"$'\n'"$manual"

# The package's own tests (debian/tests), as Debian runs them: autopkgtest installs the package
# and what the tests depend on into a clean Debian 12 testbed and runs them there. The testbed is
# made from a tarball of a minimal system, which mmdebstrap makes once and which is kept in
# ARRAYS_TESTBED_CACHE (by default ~/.cache/arrays); delete it to have it made anew. An ordinary
# user's testbed is autopkgtest's unshare one, in user namespaces with the subordinate ids of
# /etc/subuid; root's is a chroot, unpacked from the tarball for this run.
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
  >"$scratch/autopkgtest.log" 2>&1 || status=$?
# The summary: one line for each test.
sed -n '/@@@@ summary$/,$p' "$scratch/autopkgtest.log" | tail -n +2
if [ "$status" -ne 0 ]; then
  tail -n 60 "$scratch/autopkgtest.log" >&2
  fail "autopkgtest ends with exit status $status"
fi

wait "$lintian_run" || fail "lintian could not check the packages"
lintian_run=
tags="$(cat "$scratch/lintian.tags")"
[ -z "$tags" ] || fail "lintian finds:"$'\n'"$tags"
