#!/usr/bin/env bash
# The package command as a maintainer runs it: twice, on clones of the same commit in two folders
# of different names and depths, with the maintainer given in each of dch's two forms. Each run
# hands out a source package, a .changes, a .buildinfo, the program's package and its debug
# symbols, and the two runs give the same bytes; only the .buildinfo (which records when it was
# built) and the .changes that lists it may differ. A package that differs is named with the
# files in it that differ and, of those that are programs or debug symbols, their ELF sections.
#
#   tests/packaging/package_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
commit="$(git -C "$source_dir" rev-parse HEAD)"
work="$(mktemp -d)"
runs=()
trap '[ ${#runs[@]} -eq 0 ] || { kill "${runs[@]}" 2>/dev/null || true; wait; }; rm -rf "$work"' EXIT

package() {
  local clone="$work/$1" output="$work/output-$2"
  shift 2
  git clone --quiet --no-checkout "$source_dir" "$clone"
  git -C "$clone" checkout --quiet "$commit"
  env -u DEBFULLNAME -u DEBEMAIL -u NAME -u EMAIL "$@" "$clone/scripts/package.sh" --output "$output"
}
# The two runs go side by side, since each spends much of its time in single-threaded steps
# (configuring, linking, packing, lintian); each one's output follows once both have ended.
package first 1 DEBFULLNAME="Package Test" DEBEMAIL=package-test@example.org >"$work/log-1" 2>&1 &
runs+=($!)
package second/in/a/deeper/folder 2 DEBEMAIL="Package Test <package-test@example.org>" \
  >"$work/log-2" 2>&1 &
runs+=($!)
failed=0
for run in 1 2; do
  status=0
  wait "${runs[run - 1]}" || status=$?
  echo "== Package run $run (exit status $status)"
  cat "$work/log-$run"
  [ "$status" -eq 0 ] || failed=1
done
runs=()
[ "$failed" -eq 0 ] || exit 1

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
# What differs inside a package that differs: its files, and of a program or debug file the ELF
# sections, so that a difference seen once can be traced to what made it.
report_difference() {
  local file="$1" run differences path sections section
  echo "FAIL: $file differs between the runs"
  case "$file" in *.deb | *.ddeb) ;; *) return ;; esac
  for run in 1 2; do
    mkdir -p "$work/unpacked-$run"
    dpkg-deb -R "$work/output-$run/$file" "$work/unpacked-$run/$file"
  done
  differences="$(diff -rq --no-dereference "$work/unpacked-1/$file" "$work/unpacked-2/$file")" || true
  sed "s|$work/unpacked-[12]/||g" <<<"$differences"
  sed -n 's/^Files \(.*\) and .* differ$/\1/p' <<<"$differences" |
    while read -r path; do
      readelf -h "$path" >/dev/null 2>&1 || continue
      echo "  ELF sections that differ in ${path#"$work/unpacked-1/"}:"
      sections="$(readelf -SW "$path" 2>/dev/null | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\) .*/\1/p')"
      for section in $sections; do
        cmp -s <(readelf -x "$section" "$path" 2>/dev/null) \
          <(readelf -x "$section" "${path/unpacked-1/unpacked-2}" 2>/dev/null) ||
          echo "    $section"
      done
    done || true
}
differing=0
for file in $files; do
  case "$file" in *.buildinfo | *.changes) continue ;; esac
  if cmp -s "$work/output-1/$file" "$work/output-2/$file"; then
    echo "$(sha256sum <"$work/output-1/$file" | cut -d' ' -f1)  $file (the same in both runs)"
  else
    report_difference "$file"
    differing=1
  fi
done
exit "$differing"
