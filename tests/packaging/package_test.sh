#!/usr/bin/env bash
# The package command as a maintainer runs it: twice, on clones of the same commit in two folders
# of different names and depths, with the maintainer given in each of dch's two forms. Each run
# hands out a source package, a .changes, a .buildinfo, the program's package and its debug
# symbols, and the two runs give the same bytes; only the .buildinfo (which records when it was
# built) and the .changes that lists it may differ.
#
#   tests/packaging/package_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
commit="$(git -C "$source_dir" rev-parse HEAD)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

package() {
  local clone="$work/$1" output="$work/output-$2"
  shift 2
  git clone --quiet --no-checkout "$source_dir" "$clone"
  git -C "$clone" checkout --quiet "$commit"
  env -u DEBFULLNAME -u DEBEMAIL -u NAME -u EMAIL "$@" "$clone/scripts/package.sh" --output "$output"
}
package first 1 DEBFULLNAME="Package Test" DEBEMAIL=package-test@example.org
package second/in/a/deeper/folder 2 DEBEMAIL="Package Test <package-test@example.org>"

fail() {
  echo "FAIL: $*"
  exit 1
}
files="$(cd "$work/output-1" && ls)"
[ "$files" = "$(cd "$work/output-2" && ls)" ] || fail "the two runs hand out different files"
for pattern in 'arrays_.*\.dsc' 'arrays_.*_amd64\.changes' 'arrays_.*_amd64\.buildinfo' \
  'arrays_.*_amd64\.deb' 'arrays-dbgsym_.*_amd64\.d?deb'; do
  grep -qE "^${pattern/amd64/$(dpkg --print-architecture)}$" <<<"$files" ||
    fail "no file matching $pattern in the output: $files"
done
for file in $files; do
  case "$file" in *.buildinfo | *.changes) continue ;; esac
  cmp -s "$work/output-1/$file" "$work/output-2/$file" || fail "$file differs between the runs"
  echo "$(sha256sum <"$work/output-1/$file" | cut -d' ' -f1)  $file (the same in both runs)"
done
