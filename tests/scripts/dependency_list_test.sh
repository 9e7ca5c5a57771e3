#!/usr/bin/env bash
# Every program that a command calls comes from a package that the command installs: a package
# of its sections of scripts/dependencies.txt, one that such a package depends on, or one that
# every Debian system has (essential or required). The programs are read from the command's
# scripts (the first word of each command, following the scripts it calls), from the build's
# find_program calls and from a short list of what CMake runs by itself.
#
#   dependency_list_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
installer="$source_dir/scripts/install-dependencies.sh"

# The rows: a command's section, then its entry scripts and the programs that the build and its
# tools run without a script naming them. "only:" takes a script without the scripts it names,
# which the fresh root's check runs inside the root, where they install their own.
rows=(
  "run       scripts/run.sh"
  "test      scripts/test.sh .ci/run tests/scripts/*display_test.sh tests/scripts/display_failure_test.sh tests/desktop/*.sh cmake:tests"
  "test      file dpkg-shlibdeps python3"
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

# What may stand before a command's name: keywords, wrappers and variable assignments.
prefixes='if|then|else|elif|do|while|until|!|exec|command|time|timeout [0-9]+|setsid'
prefixes+='|env( -u [^ ]+| --default-signal=[A-Z]+)*|[A-Za-z_][A-Za-z0-9_]*=[^ ]*'

# The first word of every command of a shell script: good enough for this project's scripts;
# words that name no program are dropped later.
first_words() {
  without_comments "$1" |
    sed -e 's/\$(/\n/g' | tr ';|&(){}`' '\n' |
    sed -E -e 's/^[[:space:]]+//' -e ":strip" -e "s/^($prefixes)[[:space:]]+//" -e "t strip" |
    awk '{ print $1 }' | tr -d "\"'"
}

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
  first_words "$source_dir/$script" | grep -E '^[A-Za-z][A-Za-z0-9+_.-]*$' || true
}

# Programs that the CMake files under a folder look for.
programs_of_cmake() {
  grep -rhoE 'find_program\([A-Z_]+ [A-Za-z0-9+_.-]+' "$source_dir/$1" --include=CMakeLists.txt \
    --include='*.cmake' | awk '{ print $2 }' || true
}

# The package that installed a program, by its resolved path ("" when it is not one).
package_of() {
  local path
  path="$(command -v "$1" 2>/dev/null)" || return 0
  [[ "$path" == /* ]] || return 0
  for candidate in "$path" "$(realpath "$path")" "${path#/usr}"; do
    dpkg-query -S "$candidate" 2>/dev/null | head -n1 | cut -d: -f1 && return 0
  done
  return 0
}

fundamental() {
  local fields
  fields="$(dpkg-query -W -f='${Essential} ${Priority}' "$1" 2>/dev/null)"
  [[ "$fields" == yes* || "$fields" == *required ]]
}

# Each program's package, looked up once: dpkg-query -S reads every package's file list.
declare -A package_by_program=()

status=0
for row in "${rows[@]}"; do
  read -r section sources <<<"$row"
  listed=" $("$installer" --list "$section" | tr '\n' ' ') "
  # What the listed packages pull in with them.
  pulled=" $(for p in $listed; do
    dpkg-query -W -f='${Depends}, ${Pre-Depends}\n' "$p" 2>/dev/null
  done | tr ',|' '\n\n' | sed -E 's/^ *//; s/[ :(].*//' | sort -u | tr '\n' ' ') "
  seen=""
  programs="$(for source in $sources; do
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
  for program in $programs; do
    [[ -v package_by_program[$program] ]] ||
      package_by_program[$program]="$(package_of "$program")"
    package="${package_by_program[$program]}"
    [ -n "$package" ] || continue
    case "$listed$pulled$machine_provides" in *" $package "*) continue ;; esac
    fundamental "$package" && continue
    echo "[$section] calls $program, from the package $package, which it does not install"
    status=1
  done
done
exit "$status"
