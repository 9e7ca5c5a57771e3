#!/usr/bin/env bash
# The fresh root's check removes only what it made when making the root fails (here, a mirror
# that does not answer): a folder given that did not exist is gone again, an empty one given
# stays, empty (and open to every user, as a system's top folder is), also when it is given
# through a symbolic link, and no log is left beside either. It needs root and debootstrap;
# without them it is skipped (exit code 77), as it would otherwise install debootstrap.
#
#   fresh_root_cleanup_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
[ "$(id -u)" -eq 0 ] && command -v debootstrap >/dev/null || exit 77
"$source_dir/scripts/install-dependencies.sh" --list fresh-root | while read -r package; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'
done || exit 77
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/empty" "$scratch/target"
ln -s target "$scratch/link"

# The rows: the folder given, and what must be there afterwards.
rows=(
  "new   absent"
  "empty empty"
  "link  empty target"
)
status=0
for row in "${rows[@]}"; do
  # The folder that must stay empty, when it is not the folder given.
  read -r folder afterwards kept <<<"$row"
  kept="${kept:-$folder}"
  DEBIAN_MIRROR=http://127.0.0.1:9/debian "$source_dir/scripts/fresh-root-check.sh" \
    "$scratch/$folder" >"$scratch/out" 2>&1 && code=0 || code=$?
  problems=()
  [ "$code" -eq 1 ] || problems+=("exit code $code")
  case "$afterwards" in
    absent) [ ! -e "$scratch/$folder" ] || problems+=("the folder is left") ;;
    empty)
      [ -d "$scratch/$kept" ] && [ -z "$(ls -A "$scratch/$kept")" ] ||
        problems+=("the folder is gone or not empty: $(ls -A "$scratch/$kept" | tr '\n' ' ')")
      # The root's top folder is one that every user can enter, as a system's is.
      [ "$(stat -c %a "$scratch/$kept")" = 755 ] ||
        problems+=("the root's top folder has mode $(stat -c %a "$scratch/$kept")") ;;
  esac
  [ "$(ls -A "$scratch" | tr '\n' ' ')" = "empty link out target " ] ||
    problems+=("left $(ls -A "$scratch" | tr '\n' ' ')")
  if [ ${#problems[@]} -gt 0 ]; then
    echo "[$folder] ${problems[*]}:" >&2
    cat "$scratch/out" >&2
    status=1
  fi
done
exit "$status"
