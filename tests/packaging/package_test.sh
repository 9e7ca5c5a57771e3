#!/usr/bin/env bash
# The package command as a maintainer runs it, on a clone of the last commit; then, side by side,
# the package's own tests in a clean testbed (packaging/autopkgtest.sh, as the command runs them
# unless told not to) and its source package built again as Debian builds it: unpacked by
# dpkg-source in another folder, of another name and depth, and built by dpkg-buildpackage with no
# SOURCE_DATE_EPOCH set, which takes it from the changelog. The package command hands out a source
# package, a .changes, a .buildinfo, the program's package and its debug symbols, and its version
# names the commit; its build ran the package's build-time tests. The build again runs them no
# more (nocheck, which must not change what is built) and gives the same source and binary
# packages, bit for bit; only the .buildinfo (which records when it was built) and the .changes
# that lists it may differ. A package that differs is named with the files in it that differ and,
# of those that are programs or debug symbols, their ELF sections.
#
#   tests/packaging/package_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
commit="$(git -C "$source_dir" rev-parse HEAD)"
work="$(mktemp -d)"
tests=
trap '[ -z "$tests" ] || { kill -- "-$tests" 2>/dev/null || true; wait; }; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}
git clone --quiet --no-checkout "$source_dir" "$work/clone"
git -C "$work/clone" checkout --quiet "$commit"
echo "== The package command"
env -u DEBFULLNAME -u DEBEMAIL -u NAME -u EMAIL -u SOURCE_DATE_EPOCH -u DEB_BUILD_OPTIONS \
  -u DEB_BUILD_PROFILES DEBEMAIL="Package Test <package-test@doe.name>" \
  "$work/clone/scripts/package.sh" --output "$work/output-1" --no-autopkgtest |
  tee "$work/package.log"
grep -qE "^The build's tests: 100% tests passed, 0 tests failed out of [1-9]" "$work/package.log" ||
  fail "the package's build ran no tests, or not all passed"

files="$(cd "$work/output-1" && ls)"
dsc="$(grep -xE 'arrays_.*\.dsc' <<<"$files")" || fail "no source package in the output: $files"
version="${dsc#arrays_}"
version="${version%.dsc}"
# A commit tagged as a release builds as the changelog's version; any other one as a snapshot after
# it: the changelog's upstream version, then the commit's date and time (UTC) and hash.
committed="$(dpkg-parsechangelog --file "$work/clone/debian/changelog" --show-field Version)"
if git -C "$work/clone" tag --points-at HEAD | grep -qxF "v${committed%-*}"; then
  [ "$version" = "$committed" ] || fail "the release's version is $version, not $committed"
else
  when="$(TZ=UTC git -C "$source_dir" log -1 --date=format-local:%Y%m%d.%H%M%S --format=%cd)"
  [ "$version" = "${committed%-*}+git$when.${commit:0:7}-${committed##*-}" ] ||
    fail "the version $version does not name the commit ${commit:0:7} of $when"
fi
echo "Version: $version"

# The tests in the testbed mostly wait on its package installation, the build again on the
# processors: the two go side by side, the tests' output after the build's. Started under job
# control, the tests have a process group of their own, which ends with this test.
set -m
"$work/clone/packaging/autopkgtest.sh" "$work/output-1/$(grep -xE 'arrays_.*\.changes' <<<"$files")" \
  >"$work/autopkgtest.log" 2>&1 &
tests=$!
set +m

echo "== The source package built again by dpkg-buildpackage, as Debian builds it (nocheck)"
rebuild="$work/again/in/a/deeper/folder"
mkdir -p "$rebuild" "$work/output-2"
cp "$work/output-1/arrays_${version%-*}.orig.tar.xz" "$rebuild/"
dpkg-source --no-check --extract "$work/output-1/$dsc" "$rebuild/source" >/dev/null
if ! (cd "$rebuild/source" && env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS=nocheck \
  DEB_BUILD_PROFILES=nocheck \
  dpkg-buildpackage --build=full --unsigned-source --unsigned-changes -j"$(nproc)") \
  >"$work/rebuild.log" 2>&1; then
  tail -n 40 "$work/rebuild.log"
  fail "dpkg-buildpackage on the source package failed"
fi
for file in $files; do
  [ ! -e "$rebuild/$file" ] || mv "$rebuild/$file" "$work/output-2/"
done
[ "$files" = "$(cd "$work/output-2" && ls)" ] ||
  fail "the build again makes other files: $(cd "$work/output-2" && ls | tr '\n' ' ')"

echo "== The package's tests in a clean testbed"
status=0
wait "$tests" || status=$?
tests=
cat "$work/autopkgtest.log"
[ "$status" -eq 0 ] || fail "the package's tests in the testbed fail"
for pattern in 'arrays_.*\.dsc' 'arrays_.*_amd64\.changes' 'arrays_.*_amd64\.buildinfo' \
  'arrays_.*_amd64\.deb' 'arrays-dbgsym_.*_amd64\.d?deb'; do
  grep -qE "^${pattern/amd64/$(dpkg --print-architecture)}$" <<<"$files" ||
    fail "no file matching $pattern in the output: $files"
done
# What differs inside a package that differs: its files, and of a program or debug file the ELF
# sections, so that a difference seen once can be traced to what made it.
report_difference() {
  local file="$1" run differences path sections section
  echo "FAIL: $file differs between the package command and the build again"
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
    echo "$(sha256sum <"$work/output-1/$file" | cut -d' ' -f1)  $file (the same in both builds)"
  else
    report_difference "$file"
    differing=1
  fi
done
exit "$differing"
