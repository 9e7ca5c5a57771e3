#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it as a user gets it: lintian finds
# nothing in it; its name and control fields; and, unpacked into a scratch folder, that the
# program is hardened, stripped and looks for no library beside itself, answers --help and
# --version without a display, and that its desktop entry, icons, metainfo, manual page,
# changelog and licence are where the desktop and man look for them and pass their checks.
#
#   DEBFULLNAME=NAME DEBEMAIL=ADDRESS packaging/deb.sh BUILD_DIR OUTPUT_DIR
#
# The two variables name the package's maintainer. Prints the path of the checked package.
set -euo pipefail
build="$(cd "$1" && pwd)"
mkdir -p "$2"
output="$(cd "$2" && pwd)"

fail() {
  echo "deb.sh: $*" >&2
  exit 1
}

homepage="$(sed -n 's/^ARRAYS_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")"
[ -n "${DEBFULLNAME:-}" ] && [ -n "${DEBEMAIL:-}" ] ||
  fail "set DEBFULLNAME and DEBEMAIL to the name and e-mail address of the package's maintainer"
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
arch="$(dpkg --print-architecture)"
deb="$output/arrays_${version}_${arch}.deb"
rm -f "$deb"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$output" >"$output/cpack.log" 2>&1 ||
  { cat "$output/cpack.log" >&2; fail "cpack failed"; }
[ -f "$deb" ] || fail "cpack made no $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = arrays ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "architecture is '$(field Architecture)'"
[ "$(field Maintainer)" = "$DEBFULLNAME <$DEBEMAIL>" ] || fail "maintainer is '$(field Maintainer)'"
[ "$(field Homepage)" = "$homepage" ] || fail "the homepage is '$(field Homepage)', not '$homepage'"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 1 ] || fail "no long description"
# The dependencies come from the program's libraries.
depends=" $(field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | tr '\n' ' ')"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ "$depends" == *" $library "* ]] || fail "Depends lacks $library: $(field Depends)"
done

# Every tag at every level counts, pedantic and experimental ones too; the package overrides none.
tags="$(lintian --pedantic --display-info --display-experimental --fail-on none "$deb" 2>/dev/null)"
[ -z "$tags" ] || fail "lintian finds:"$'\n'"$tags"

root="$output/deb-root"
rm -rf "$root"
dpkg -x "$deb" "$root"
outside="$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)"
[ -z "$outside" ] || fail "files outside /usr: $outside"

[ -x "$root/usr/bin/arrays" ] || fail "no program at /usr/bin/arrays"
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not exactly one desktop entry"
id="$(basename "${entries[0]}" .desktop)"
for file in \
  "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/32x32/apps/$id.png" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "usr/share/man/man1/arrays.1.gz" \
  "usr/share/doc/arrays/changelog.gz" \
  "usr/share/doc/arrays/copyright"; do
  [ -s "$root/$file" ] || fail "missing /$file"
done

entry_key() { sed -n "s/^$1=//p" "${entries[0]}"; }
[ "$(entry_key Icon)" = "$id" ] || fail "the desktop entry's icon is not $id"
[ -x "$root/usr/bin/$(entry_key Exec | cut -d' ' -f1)" ] || fail "Exec names no installed program"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"
# A PNG's header holds its width and height at bytes 16 to 23.
size="$(od -An -tx1 -j16 -N8 "$root/usr/share/icons/hicolor/32x32/apps/$id.png" | tr -d ' \n')"
[ "$size" = 0000002000000020 ] || fail "the PNG icon is not 32 x 32"

desktop-file-validate "${entries[0]}" || fail "desktop-file-validate rejects the entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli rejects the metainfo"

program="$root/usr/bin/arrays"
dynamic="$(readelf --dynamic "$program")"
! grep -E '\((RUNPATH|RPATH)\)' <<<"$dynamic" >&2 || fail "the program carries a library path"
grep -qE '\(FLAGS\).*BIND_NOW' <<<"$dynamic" || fail "the program is not linked with -z now"
readelf --program-headers "$program" | grep -q GNU_RELRO || fail "the program has no RELRO"
sections="$(readelf --section-headers --wide "$program")"
! grep -E ' \.(symtab|debug_[a-z]+|comment) ' <<<"$sections" >&2 || fail "the program is not stripped"
symbols="$(readelf --dyn-syms --wide "$program")"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
grep -qE '__[a-z]+_chk\b' <<<"$symbols" || fail "the program calls no fortified function"

# The courtesy options answer without a window: there is no display to open one on.
without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${without_display[@]}" "$program" --version)" = "arrays $version" ] ||
  fail "arrays --version does not print 'arrays $version'"
"${without_display[@]}" "$program" -style fusion --help | grep -q '^Usage: arrays ' ||
  fail "arrays --help prints no usage"

manual="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/arrays.1.gz" \
  2>&1 >/dev/null)"
[ -z "$manual" ] || fail "man warns about the manual page:"$'\n'"$manual"

echo "$deb"
