#!/usr/bin/env bash
# debian/rules honours Debian's build options: what each asks of the configuration (as debhelper
# would run it, in its no-act mode, which runs nothing) and the jobs of the package's tests.
#
#   tests/packaging/build_options_test.sh SOURCE_DIR
set -uo pipefail
cd "$1"
failures=0

# Each row: DEB_BUILD_OPTIONS, then DEB_BUILD_PROFILES, the CMake settings the configuration
# must have, those it must not have, and CTest's number of jobs.
row() {
  local options="$1" profiles="$2" wanted="$3" unwanted="$4" jobs="$5" line setting actual
  line="$(DH_NO_ACT=1 DEB_BUILD_OPTIONS="$options" DEB_BUILD_PROFILES="$profiles" \
    make --silent -f debian/rules override_dh_auto_configure 2>&1)"
  for setting in $wanted; do
    [[ " $line " == *" $setting "* ]] ||
      { echo "FAIL: with '$options' '$profiles' no $setting in: $line"; failures=$((failures + 1)); }
  done
  for setting in $unwanted; do
    [[ " $line " != *" $setting "* ]] ||
      { echo "FAIL: with '$options' '$profiles' $setting in: $line"; failures=$((failures + 1)); }
  done
  actual="$(DEB_BUILD_OPTIONS="$options" make --silent -f debian/rules \
    --eval 'print-%: ; @echo $($*)' print-CTEST_PARALLEL_LEVEL)"
  [ "$actual" = "$jobs" ] ||
    { echo "FAIL: with '$options' the tests run $actual jobs, not $jobs"; failures=$((failures + 1)); }
}
unstripped=-DARRAYS_INSTALL_STRIP=OFF
row "" "" "$unstripped -DARRAYS_UNIT_TESTS_ONLY=ON" \
  "-DARRAYS_OPTIMISE_FOR_SIZE=OFF -DBUILD_TESTING=OFF" 1
row "parallel=3" "" "-DARRAYS_UNIT_TESTS_ONLY=ON" "-DBUILD_TESTING=OFF" 3
row "noopt" "" "-DARRAYS_OPTIMISE_FOR_SIZE=OFF -DARRAYS_UNIT_TESTS_ONLY=ON" "" 1
row "nocheck parallel=2" "" "$unstripped -DBUILD_TESTING=OFF" "-DARRAYS_UNIT_TESTS_ONLY=ON" 2
row "" "nocheck" "-DBUILD_TESTING=OFF" "-DARRAYS_UNIT_TESTS_ONLY=ON" 1
row "noopt nocheck parallel=8" "" "-DARRAYS_OPTIMISE_FOR_SIZE=OFF -DBUILD_TESTING=OFF" "" 8
[ "$failures" -eq 0 ] && echo "All rows pass."
exit $((failures > 0))
