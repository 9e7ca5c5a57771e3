#!/usr/bin/env bash
# Every program that a command calls comes from a package that the command installs: a package
# of its sections of scripts/dependencies.txt, one that such a package depends on, or one that
# every Debian system has (essential or required). The programs are read from the command's
# scripts (the programs that their commands start, read through shfmt's syntax tree by
# commands_of_script.py, following the scripts they call), from the build's find_program calls
# and from a short list of what CMake runs by itself.
#
#   dependency_list_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
installer="$source_dir/scripts/install-dependencies.sh"

# The rows: a command's section, then its entry scripts and the programs that the build and its
# tools run without a script naming them. "only:" takes a script without the scripts it names,
# which the fresh root's check runs inside the root, where they install their own.
rows=(
  "run       scripts/run.sh python3"
  "test      scripts/test.sh .ci/run tests/scripts/*display_test.sh tests/scripts/display_failure_test.sh tests/desktop/*.sh cmake:tests"
  "test      file dpkg-shlibdeps python3 shfmt"
  "bench     scripts/bench.sh"
  "memcheck  scripts/memcheck.sh"
  "package   scripts/package.sh file dpkg-shlibdeps"
  "windows   scripts/windows.sh"
  "fuzz      scripts/fuzz.sh"
  "fresh-root only:scripts/fresh-root-check.sh"
)

# sudo is how the list gets installed, so it cannot be on it.
machine_provides=" sudo "

without_comments() { sed -e 's/^[[:space:]]*#.*$//' -e 's/[[:space:]]#.*$//' "$1"; }

# The programs that each of the project's scripts starts, read once for all rows (one Python for
# all of them). A script that cannot be read fails the test.
declare -A programs_in=()
while IFS=$'\t' read -r script program; do
  programs_in[$script]+="$program"$'\n'
done < <(cd "$source_dir" &&
  python3 "$(cd "$(dirname "$0")" && pwd)/commands_of_script.py" \
    scripts/*.sh packaging/*.sh .ci/run tests/*/*.sh || echo "unreadable")
[[ ! -v programs_in[unreadable] ]] || exit 1

# Programs of the scripts reachable from one entry script, or of that script alone.
programs_of_script() {
  local script="$1" follow="${2:-follow}" word
  [ -f "$source_dir/$script" ] || return 0
  case " $seen " in *" $script "*) return 0 ;; esac
  seen+=" $script"
  if [ "$follow" = follow ]; then
    for word in $(without_comments "$source_dir/$script" |
      grep -oE '(scripts|packaging|\.ci)/[a-z-]+(\.sh)?' | sort -u); do
      [ "$word" = "$script" ] || programs_of_script "$word"
    done
  fi
  # A builtin or a function names no file, and is dropped later.
  [[ -v programs_in[$script] ]] || { echo "$script is not among the scripts read" >&2; exit 1; }
  grep -E '^[A-Za-z][A-Za-z0-9+_.-]*$' <<<"${programs_in[$script]}" || true
}

# Programs that the CMake files under a folder look for.
programs_of_cmake() {
  grep -rhoE 'find_program\([A-Z_]+ [A-Za-z0-9+_.-]+' "$source_dir/$1" --include=CMakeLists.txt \
    --include='*.cmake' | awk '{ print $2 }' || true
}

# The places where a program's package may have put it: its resolved path, the file that path
# links to, and the path without /usr (a package of a merged-/usr system may list /bin/...).
candidates_of() {
  local path
  path="$(command -v "$1" 2>/dev/null)" || return 0
  [[ "$path" == /* ]] || return 0
  printf '%s\n' "$path" "$(realpath "$path")" "${path#/usr}"
}

# The rows' programs, read first, so that dpkg-query -S, which reads every package's file list
# each time it runs, runs once for all of them.
declare -A programs_of_row=()
for row in "${rows[@]}"; do
  read -r section sources <<<"$row"
  seen=""
  programs_of_row[$row]="$(for source in $sources; do
    case "$source" in
      cmake:*) programs_of_cmake "${source#cmake:}" ;;
      only:*) programs_of_script "${source#only:}" alone ;;
      */*)
        for script in $(cd "$source_dir" && echo $source); do
          programs_of_script "$script"
        done
        ;;
      *) echo "$source" ;;
    esac
  done | sort -u)"
done
declare -A candidates_of_program=()
for program in $(printf '%s\n' "${programs_of_row[@]}" | sort -u); do
  candidates_of_program[$program]="$(candidates_of "$program")"
done
# The package of each path that one holds, from the first line that names the path:
# "package: path", "package:arch: path" or "package, package: path".
declare -A package_of_path=()
while IFS= read -r line; do
  path="${line#*: }"
  [[ -v package_of_path[$path] ]] || package_of_path[$path]="${line%%:*}"
done < <(printf '%s\n' "${candidates_of_program[@]}" | sort -u | grep . |
  xargs -r -d '\n' dpkg-query -S 2>/dev/null || true)

# The package that installed a program: that of its first place that a package holds ("" when
# none does).
package_of() {
  local candidate
  for candidate in ${candidates_of_program[$1]}; do
    [[ -v package_of_path[$candidate] ]] && { echo "${package_of_path[$candidate]}"; return 0; }
  done
  return 0
}

# Each package's fields, looked up once across the rows.
declare -A depends_of=() fundamental_of=()
look_up_depends() {
  [[ -v depends_of[$1] ]] ||
    depends_of[$1]="$(dpkg-query -W -f='${Depends}, ${Pre-Depends}\n' "$1" 2>/dev/null || true)"
}
fundamental() {
  local fields
  if ! [[ -v fundamental_of[$1] ]]; then
    fields="$(dpkg-query -W -f='${Essential} ${Priority}' "$1" 2>/dev/null || true)"
    fundamental_of[$1]=no
    [[ "$fields" == yes* || "$fields" == *required ]] && fundamental_of[$1]=yes
  fi
  [ "${fundamental_of[$1]}" = yes ]
}

status=0
for row in "${rows[@]}"; do
  read -r section sources <<<"$row"
  listed=" $("$installer" --list "$section" | tr '\n' ' ') "
  # What the listed packages pull in with them.
  for p in $listed; do
    look_up_depends "$p"
  done
  pulled=" $(for p in $listed; do
    printf '%s\n' "${depends_of[$p]}"
  done | tr ',|' '\n\n' | sed -E 's/^ *//; s/[ :(].*//' | sort -u | tr '\n' ' ') "
  for program in ${programs_of_row[$row]}; do
    package="$(package_of "$program")"
    [ -n "$package" ] || continue
    case "$listed$pulled$machine_provides" in *" $package "*) continue ;; esac
    fundamental "$package" && continue
    echo "[$section] calls $program, from the package $package, which it does not install"
    status=1
  done
done
exit "$status"
