#!/usr/bin/env bash
# The package's maintainer is named as dch names one, from each variable in each of its forms,
# and says where each half came from; an unfit name stops the package command before it builds
# and leaves no output folder behind.
#
#   tests/packaging/maintainer_test.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
failures=0

# Each row: the two lines expected (or "fails"), then the environment, one variable an argument.
row() {
  local expected="$1" actual
  shift
  actual="$(env -u DEBFULLNAME -u DEBEMAIL -u NAME -u EMAIL "$@" \
    "$source_dir/packaging/maintainer.sh" "$source_dir" 2>/dev/null)" || actual=fails
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: with $*:"$'\n'"  expected: $expected"$'\n'"  actual:   $actual"
    failures=$((failures + 1))
  fi
}

row "Jane <jane@example.org>"$'\n'"name from DEBFULLNAME, address from DEBEMAIL" \
  DEBFULLNAME=Jane DEBEMAIL=jane@example.org
row "Jane Doe <jane@example.org>"$'\n'"name from DEBEMAIL, address from DEBEMAIL" \
  "DEBEMAIL=Jane Doe <jane@example.org>"
row "Jane <joe@example.org>"$'\n'"name from DEBFULLNAME, address from DEBEMAIL" \
  DEBFULLNAME=Jane "DEBEMAIL=Joe <joe@example.org>"
row "Jane <jane@example.org>"$'\n'"name from NAME, address from EMAIL" \
  NAME=Jane EMAIL=jane@example.org
row "Jane <joe@example.org>"$'\n'"name from EMAIL, address from DEBEMAIL" \
  "EMAIL=Jane <jane@example.org>" DEBEMAIL=joe@example.org
row fails "DEBFULLNAME=Jane <x>" DEBEMAIL=jane@example.org
row fails DEBFULLNAME=Jane DEBEMAIL=jane
row fails DEBFULLNAME=Jane DEBEMAIL=jane@example.org,joe@example.org

# The rest comes from git: here the identity configured for a fresh repository.
repository="$(mktemp -d)"
output="$(mktemp -d)/output"
trap 'rm -rf "$repository" "$(dirname "$output")"' EXIT
git init --quiet "$repository"
git -C "$repository" config user.name "Git User"
git -C "$repository" config user.email git@example.org
actual="$(env -u DEBFULLNAME -u DEBEMAIL -u NAME -u EMAIL DEBFULLNAME=Jane \
  "$source_dir/packaging/maintainer.sh" "$repository")"
expected="Jane <git@example.org>"$'\n'"name from DEBFULLNAME, address from git's user.email"
[ "$actual" = "$expected" ] || { echo "FAIL: from git: $actual"; failures=$((failures + 1)); }

if DEBFULLNAME=Jane DEBEMAIL="Jane <jane@example.org" "$source_dir/scripts/package.sh" \
  --output "$output" >/dev/null 2>&1 || [ -e "$output" ]; then
  echo "FAIL: the package command went on with a malformed address or made $output"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "All rows pass."
exit $((failures > 0))
