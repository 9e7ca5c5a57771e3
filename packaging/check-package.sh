#!/usr/bin/env bash
# Checks the packages that dpkg-buildpackage made, as Debian and a user meet them: the upload
# holds a source package, a .buildinfo, the program's package and its debug symbols; lintian finds
# nothing in any of them (pedantic, info and experimental tags too; the package overrides none);
# debian/copyright is machine-readable; and the program's package, unpacked into a scratch folder,
# has its control fields, a hardened and stripped program that looks for no library beside
# itself, debug symbols for that very program, desktop files, icons and a manual page that pass
# their checks. The package's own tests are packaging/autopkgtest.sh's.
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

tags="$(lintian --pedantic --display-info --display-experimental --fail-on none "$changes" \
  2>/dev/null)"
[ -z "$tags" ] || fail "lintian finds:"$'\n'"$tags"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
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
