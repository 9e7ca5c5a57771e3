#!/usr/bin/env bash
# Names the package's maintainer as Debian's own tools (dch) do, and says where each half came
# from. The name: DEBFULLNAME, else NAME, else the name in DEBEMAIL or then EMAIL when that is
# written "Name <address>". The address: DEBEMAIL, else EMAIL (either form). Whatever is still
# missing comes from git: the identity configured for the checkout SOURCE_DIR, or else
# the author of its last commit.
#
#   packaging/maintainer.sh SOURCE_DIR
#
# Prints "Name <address>" on the first line and where each half came from on the second; fails
# with a message when either is missing or not fit for a Debian control field.
set -euo pipefail
source_dir="$1"

name="" name_from="" address="" address_from=""
take_name() { [ -n "$name" ] || [ -z "$1" ] || { name="$1" name_from="$2"; }; }
take_address() { [ -n "$address" ] || [ -z "$1" ] || { address="$1" address_from="$2"; }; }

take_name "${DEBFULLNAME:-}" DEBFULLNAME
take_name "${NAME:-}" NAME
for variable in DEBEMAIL EMAIL; do
  value="${!variable:-}"
  if [[ "$value" =~ ^[[:space:]]*(.*[^[:space:]])[[:space:]]*\<([^<>]*)\>[[:space:]]*$ ]]; then
    take_name "${BASH_REMATCH[1]}" "$variable"
    take_address "${BASH_REMATCH[2]}" "$variable"
  else
    take_address "$value" "$variable"
  fi
done
if [ -z "$name" ]; then
  take_name "$(git -C "$source_dir" config user.name 2>/dev/null || true)" "git's user.name"
  take_name "$(git -C "$source_dir" log -1 --format=%an 2>/dev/null || true)" \
    "the last commit's author"
fi
if [ -z "$address" ]; then
  take_address "$(git -C "$source_dir" config user.email 2>/dev/null || true)" "git's user.email"
  take_address "$(git -C "$source_dir" log -1 --format=%ae 2>/dev/null || true)" \
    "the last commit's author"
fi

fail() {
  echo "$1 Set DEBFULLNAME and DEBEMAIL to the name and e-mail address of the package's" \
    "maintainer, e.g. DEBFULLNAME=\"Jane Doe\" DEBEMAIL=jane@your-mail-domain, or" \
    "DEBEMAIL=\"Jane Doe <jane@your-mail-domain>\"." >&2
  exit 1
}
[ -n "$name" ] || fail "No maintainer name found."
[ -n "$address" ] || fail "No maintainer address found."
# What a Maintainer field cannot hold: the brackets and the comma that separate contacts, and
# anything but one line.
[[ "$name" != *[\<\>,]* && "$name" != *$'\n'* ]] ||
  fail "The maintainer name '$name' (from $name_from) holds '<', '>', ',' or a line break."
[[ "$address" =~ ^[^[:space:]\<\>,@]+@[^[:space:]\<\>,@]+\.[^[:space:]\<\>,@]+$ ]] ||
  fail "The maintainer address '$address' (from $address_from) is not an e-mail address."
# The domains reserved for examples and tests (RFC 2606) receive no mail: such an address, often
# a placeholder or a hosting service's stand-in for the author's, reaches no one.
domain="$(tr '[:upper:]' '[:lower:]' <<<"${address##*@}")"
domain="${domain%.}"
if [[ "$domain" =~ (^|\.)(example|invalid|test|localhost|example\.(com|net|org))$ ]]; then
  fail "The maintainer address '$address' (from $address_from) is under ${BASH_REMATCH[2]}, a\
 domain reserved for examples and tests that receives no mail."
fi

echo "$name <$address>"
echo "name from $name_from, address from $address_from"
