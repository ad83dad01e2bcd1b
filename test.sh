#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test.
# In the normal build ctest runs each case of a program that does not load
# the geometry kernel in a process of its own (so each passes alone), and
# each test suite of a program that does in one process (so each suite passes
# alone, and a solid it builds once serves all its cases); then every test
# program runs in two shards, each shuffled and repeated in one process (so a
# case that depends on what ran before it, or on a run of itself, fails
# here). The build under AddressSanitizer and UndefinedBehaviorSanitizer
# builds the test programs of the support and platform layers, the records
# and the readers (ROVINDEL_SANITIZED_TESTS in CMakeLists.txt) and runs each
# once, shuffled, with the fuzz replays of the readers: the solid suites
# above them drive the kernel, which the sanitizers do not see into, and ran
# in the normal build already.
set -euo pipefail
ROVINDEL_ROOT=$(cd "$(dirname "$0")" && pwd)
# Constants written out where they have a name fail the run before any build.
"$ROVINDEL_ROOT/scripts/check_literals.sh"
# So does a line below the window that reads one of its controls.
"$ROVINDEL_ROOT/scripts/check_window_reads.sh" "$ROVINDEL_ROOT"
# And a header that declares what only a layer above it defines.
"$ROVINDEL_ROOT/scripts/check_layers.sh" "$ROVINDEL_ROOT"
source "$ROVINDEL_ROOT/scripts/setup.sh"

rovindel_install_packages
export QT_QPA_PLATFORM=offscreen
export ROVINDEL_TEST_DATA="$ROVINDEL_ROOT/tests/data"

# rovindel_shuffled <build folder> <rounds>: every test program the build
# makes by default (listed in its test_programs.txt) in two shards side by
# side, each shard shuffled and run <rounds> times in one process. A shard
# that runs four hours is taken for hung: the longest takes some ten minutes
# on a quiet machine, and several times that where the machine is loaded
# several times over its cores.
rovindel_shuffled() {
  while read -r program; do for shard in 0 1; do printf '%s\n%s\n' "$program" "$shard"; done; done \
    <"$ROVINDEL_ROOT/$1/test_programs.txt" |
    ROUNDS=$2 xargs -d '\n' -n 2 -P "$ROVINDEL_JOBS" sh -c \
      'GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX="$2" timeout 14400 "$1" --gtest_shuffle --gtest_repeat="$ROUNDS" \
         --gtest_brief=1 >"$1.shard$2.log" 2>&1 || { cat "$1.shard$2.log"; echo "FAILED shuffled: $1 shard $2"; exit 1; }' sh
}

rovindel_build build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$ROVINDEL_ROOT/build" --output-on-failure -j "$ROVINDEL_JOBS"
rovindel_shuffled build 2

rovindel_build build-asan -DCMAKE_BUILD_TYPE=Debug -DROVINDEL_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# The C library keeps a locale's name list for good once a test has set a
# compiled locale.
export LSAN_OPTIONS=suppressions=$ROVINDEL_ROOT/scripts/lsan_suppressions.txt
ctest --test-dir "$ROVINDEL_ROOT/build-asan" --output-on-failure -j "$ROVINDEL_JOBS" --label-regex fuzz
rovindel_shuffled build-asan 1
