#!/usr/bin/env bash
# The package's maintainer is named as dch names one, from each variable in each of its forms,
# and says where each half came from; an unfit name or an address under a domain reserved for
# examples stops the package command before it builds and leaves no output folder behind.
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

row "Jane <jane@doe.name>"$'\n'"name from DEBFULLNAME, address from DEBEMAIL" \
  DEBFULLNAME=Jane DEBEMAIL=jane@doe.name
row "Jane Doe <jane@doe.name>"$'\n'"name from DEBEMAIL, address from DEBEMAIL" \
  "DEBEMAIL=Jane Doe <jane@doe.name>"
row "Jane <joe@doe.name>"$'\n'"name from DEBFULLNAME, address from DEBEMAIL" \
  DEBFULLNAME=Jane "DEBEMAIL=Joe <joe@doe.name>"
row "Jane <jane@doe.name>"$'\n'"name from NAME, address from EMAIL" \
  NAME=Jane EMAIL=jane@doe.name
row "Jane <joe@doe.name>"$'\n'"name from EMAIL, address from DEBEMAIL" \
  "EMAIL=Jane <jane@doe.name>" DEBEMAIL=joe@doe.name
row fails "DEBFULLNAME=Jane <x>" DEBEMAIL=jane@doe.name
row fails DEBFULLNAME=Jane DEBEMAIL=jane
row fails DEBFULLNAME=Jane DEBEMAIL=jane@doe.name,joe@doe.name
# The domains reserved for examples and tests, which receive no mail, at any depth and in any case.
for address in jane@example.org jane@mail.Example.COM jane@example.net jane@users.noreply.example \
  jane@doe.test jane@doe.invalid jane@localhost jane@doe.localhost; do
  row fails DEBFULLNAME=Jane "DEBEMAIL=$address"
done
row "Jane <jane@examples.org>"$'\n'"name from DEBFULLNAME, address from DEBEMAIL" \
  DEBFULLNAME=Jane DEBEMAIL=jane@examples.org

# The rest comes from git: here the identity configured for a fresh repository.
repository="$(mktemp -d)"
output="$(mktemp -d)/output"
trap 'rm -rf "$repository" "$(dirname "$output")"' EXIT
git init --quiet "$repository"
git -C "$repository" config user.name "Git User"
git -C "$repository" config user.email git@doe.name
actual="$(env -u DEBFULLNAME -u DEBEMAIL -u NAME -u EMAIL DEBFULLNAME=Jane \
  "$source_dir/packaging/maintainer.sh" "$repository")"
expected="Jane <git@doe.name>"$'\n'"name from DEBFULLNAME, address from git's user.email"
[ "$actual" = "$expected" ] || { echo "FAIL: from git: $actual"; failures=$((failures + 1)); }

for address in "Jane <jane@doe.name" jane@example.org; do
  if message="$(DEBFULLNAME=Jane DEBEMAIL="$address" "$source_dir/scripts/package.sh" \
    --output "$output" 2>&1)" || [ -e "$output" ] || [[ "$message" != *DEBEMAIL=* ]]; then
    echo "FAIL: the package command went on with the address '$address', made $output or did" \
      "not say how to set DEBEMAIL:"$'\n'"$message"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "All rows pass."
exit $((failures > 0))
