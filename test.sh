#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test: in the normal
# build each test case in a process of its own (so each passes alone), then
# every test program shuffled and repeated in one process (so a case that
# depends on what ran before it, or on a run of itself, fails here); in the
# build under AddressSanitizer and UndefinedBehaviorSanitizer every test
# program once, shuffled, in one process, and the tests that are not cases of
# a test program (the example builds, the scripts, the fuzz replays) each
# alone.
set -euo pipefail
ROVINDEL_ROOT=$(cd "$(dirname "$0")" && pwd)
# Constants written out where they have a name fail the run before any build.
"$ROVINDEL_ROOT/scripts/check_literals.sh"
source "$ROVINDEL_ROOT/scripts/setup.sh"

rovindel_install_packages
export QT_QPA_PLATFORM=offscreen
export ROVINDEL_TEST_DATA="$ROVINDEL_ROOT/tests/data"

# rovindel_shuffled <build folder> <rounds>: every test program in four
# shards side by side, each shard shuffled and run <rounds> times in one
# process; a shard that runs 40 minutes is taken for hung.
rovindel_shuffled() {
  find "$ROVINDEL_ROOT/$1/tests" -name '*_tests' -type f -executable |
    while read -r program; do for shard in 0 1 2 3; do printf '%s\n%s\n' "$program" "$shard"; done; done |
    ROUNDS=$2 xargs -d '\n' -n 2 -P "$(nproc)" sh -c \
      'GTEST_TOTAL_SHARDS=4 GTEST_SHARD_INDEX="$2" timeout 2400 "$1" --gtest_shuffle --gtest_repeat="$ROUNDS" \
         --gtest_brief=1 >"$1.shard$2.log" 2>&1 || { cat "$1.shard$2.log"; echo "FAILED shuffled: $1 shard $2"; exit 1; }' sh
}

rovindel_build build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$ROVINDEL_ROOT/build" --output-on-failure -j "$(nproc)"
rovindel_shuffled build 2

rovindel_build build-asan -DCMAKE_BUILD_TYPE=Debug -DROVINDEL_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# The C library keeps a locale's name list for good once a test has set a
# compiled locale.
export LSAN_OPTIONS=suppressions=$ROVINDEL_ROOT/scripts/lsan_suppressions.txt
ctest --test-dir "$ROVINDEL_ROOT/build-asan" --output-on-failure -j "$(nproc)" --label-exclude unit
rovindel_shuffled build-asan 1
