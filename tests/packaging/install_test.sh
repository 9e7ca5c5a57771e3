#!/usr/bin/env bash
# `cmake --install` of a build into a prefix of its own: the program, stripped as install/strip
# strips it, its desktop entry, metainfo, manual page and every icon under the id APP_ID.
#
#   tests/packaging/install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1" id="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expected=(bin/arrays "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  share/man/man1/arrays.1.gz "share/icons/hicolor/scalable/apps/$id.svg")
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
actual="$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)"
[ "$actual" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
  fail "installed:"$'\n'"$actual"$'\n'"expected:"$'\n'"$(printf '%s\n' "${expected[@]}" | sort)"
if [ -x "$prefix/bin/arrays" ]; then
  sections="$(readelf --section-headers --wide "$prefix/bin/arrays")"
  ! grep -E ' \.(symtab|debug_[a-z]+|comment) ' <<<"$sections" || fail "the program is not stripped"
fi
[ "$failures" -eq 0 ] && echo "Installed $(wc -l <<<"$actual") files, the program stripped."
exit $((failures > 0))
