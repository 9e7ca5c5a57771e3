#!/usr/bin/env bash
# Tries the README's two commands as a newcomer would: in a fresh minimal Debian 12 ("bookworm")
# root made with debootstrap, from a clone of this repository's committed state, with nothing
# installed by hand. The run command runs without a display: it must serve the window through
# VNC and print a connect line (and is then stopped), and must not install the test tools (clang,
# valgrind). Then the test command must pass. It downloads a whole system: about half an hour on
# two cores, so it is not part of the test command.
#
#   sudo scripts/fresh-root-check.sh [ROOT_DIR]
#
# ROOT_DIR (default: a new folder under /var/tmp) is a new folder or an empty one. What the check
# makes in it is removed at the end unless ARRAYS_KEEP_ROOT=1; a folder that was there before
# stays, empty. DEBIAN_MIRROR picks the mirror (default http://deb.debian.org/debian). The root's
# commands see as many processors as this one does: `taskset -c 0-1 sudo ...` runs them on two.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"

[ $# -le 1 ] || { echo "Usage: sudo $0 [ROOT_DIR]" >&2; exit 2; }
root="${1:-}"
if [ -n "$root" ] && [ -e "$root" ]; then
  shopt -s nullglob dotglob
  contents=("$root"/*)
  shopt -u nullglob dotglob
  if [ ! -d "$root" ] || [ "${#contents[@]}" -gt 0 ]; then
    echo "$root is there and is not an empty folder; give a new folder or an empty one." >&2
    exit 2
  fi
fi
[ "$(id -u)" -eq 0 ] || { echo "debootstrap and chroot need root: sudo $0 $*" >&2; exit 1; }

"$source_dir/scripts/install-dependencies.sh" fresh-root
made_root=""
if [ -z "$root" ]; then
  root="$(mktemp -d /var/tmp/arrays-fresh-root.XXXXXX)"
  made_root=1
elif [ ! -e "$root" ]; then
  mkdir "$root"
  made_root=1
fi
# The folder itself, not a link to it, which the clean-up's find would not enter.
root="$(cd "$root" && pwd -P)"
# The top of a system's tree, which every user enters: mktemp makes it 0700, and a test that
# runs as another user in the root (sway refuses root) could then open none of its files.
chmod 755 "$root"
log="$(mktemp)"
mounted=()
clean_up() {
  local index
  for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
    umount --lazy "${mounted[index]}" 2>/dev/null || true
  done
  rm -f "$log"
  [ "${ARRAYS_KEEP_ROOT:-}" != 1 ] || return 0
  if [ -n "$made_root" ]; then
    rm -rf --one-file-system "$root"
  else
    find "$root" -mindepth 1 -maxdepth 1 -exec rm -rf --one-file-system {} +
  fi
}
trap clean_up EXIT

step() { echo "== $(date -u +%H:%M:%S) $*"; }

step "Making a minimal Debian 12 root in $root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$log" 2>&1 ||
  { tail -n 20 "$log" >&2; exit 1; }
security="$(dirname "$mirror")/debian-security"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
# Packages installed into a root start no services.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The machine's devices, private to the root so that nothing mounted under them shows outside.
for target in proc sys dev dev/shm; do
  case "$target" in
    proc) mount -t proc proc "$root/proc" ;;
    sys) mount -t sysfs sysfs "$root/sys" ;;
    dev) mount --bind /dev "$root/dev" && mount --make-private "$root/dev" ;;
    dev/shm) mount -t tmpfs -o mode=1777 shm "$root/dev/shm" ;;
  esac
  mounted+=("$root/$target")
done

step "Cloning the repository into the root"
git clone --quiet "$source_dir" "$root/root/arrays"

# A login-like, display-less environment inside the root.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /root/arrays && $1"
}

step "The run command, without a display"
output="$root/root/run-output"
# In a session of its own, whose leader notes its number, so that Ctrl+C can reach all of it.
in_root "setsid bash -c 'echo \$\$ >/root/run-pid; exec ./scripts/run.sh' >/root/run-output 2>&1" &
runner=$!
until grep -q '^Connect with' "$output" 2>/dev/null; do
  if ! kill -0 "$runner" 2>/dev/null; then
    echo "The run command ended without serving the window:" >&2
    cat "$output" >&2
    exit 1
  fi
  sleep 2
done
grep -E '^(No display|Connect with)' "$output"
in_root 'kill -INT -- -$(cat /root/run-pid)'
wait "$runner" || true
for tool in clang-14 valgrind; do
  if in_root "dpkg-query -W -f='\${Status}' $tool 2>/dev/null | grep -q '^install ok'"; then
    echo "The run command installed $tool." >&2
    exit 1
  fi
done
step "The run command served the window and installed neither clang nor valgrind"

step "The test command"
in_root ./scripts/test.sh
step "The test command passed"
