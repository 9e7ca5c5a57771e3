#!/usr/bin/env bash
# Installs the Debian packages of the named sections of dependencies.txt, and of the sections
# they build on, that are missing; as root or through sudo.
#
# Usage: scripts/install-dependencies.sh SECTION...
#        scripts/install-dependencies.sh --list SECTION...   (prints the packages, one a line)
set -euo pipefail

list="$(dirname "$0")/dependencies.txt"

builds_on() {
  case "$1" in
    test) echo run package windows fuzz ;;
    bench | memcheck | package | windows | fuzz) echo run ;;
  esac
}

# The packages of one section, without comments.
section_packages() {
  local wanted="$1" current="" line
  grep -qx "\[$wanted\]" "$list" || { echo "No section [$wanted] in $list" >&2; exit 1; }
  while read -r line; do
    line="${line%%#*}"
    line="${line%"${line##*[![:space:]]}"}"
    case "$line" in
      "") ;;
      "["*"]") current="${line:1:${#line}-2}" ;;
      *) [ "$current" != "$wanted" ] || echo "$line" ;;
    esac
  done <"$list"
}

packages_of() {
  local section base
  for section in "$@"; do
    section_packages "$section"
    for base in $(builds_on "$section"); do
      section_packages "$base"
    done
  done | sort -u
}

only_list=false
if [ "${1:-}" = --list ]; then
  only_list=true
  shift
fi
usage() {
  local sections
  sections="$(sed -n 's/^\[\(.*\)\]$/\1/p' "$list")"
  echo "Usage: $0 [--list] SECTION..., SECTION one of: ${sections//$'\n'/ }" >&2
  exit 2
}
[ $# -gt 0 ] || usage
for section in "$@"; do
  grep -qx "\[$section\]" "$list" || usage
done
packages="$(packages_of "$@")"
if "$only_list"; then
  echo "$packages"
  exit 0
fi

missing=()
for package in $packages; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
  "${missing[@]}"
