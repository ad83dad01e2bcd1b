#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test: once in the
# normal build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
# Each build's test programs then run once more, shuffled and repeated in one
# process, so a test that depends on what ran before it fails here.
set -euo pipefail
ROVINDEL_ROOT=$(cd "$(dirname "$0")" && pwd)
# Constants written out where they have a name fail the run before any build.
"$ROVINDEL_ROOT/scripts/check_literals.sh"
source "$ROVINDEL_ROOT/scripts/setup.sh"

rovindel_install_packages
export QT_QPA_PLATFORM=offscreen
export ROVINDEL_TEST_DATA="$ROVINDEL_ROOT/tests/data"

# rovindel_shuffled <build folder>: every test program, three shuffled rounds.
rovindel_shuffled() {
  find "$ROVINDEL_ROOT/$1/tests" -name '*_tests' -type f -executable -print0 |
    xargs -0 -P "$(nproc)" -I{} sh -c \
      'timeout 2400 "$1" --gtest_shuffle --gtest_repeat=3 --gtest_brief=1 >"$1.shuffled.log" 2>&1 ||
       { cat "$1.shuffled.log"; echo "FAILED shuffled: $1"; exit 1; }' sh {}
}

rovindel_build build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$ROVINDEL_ROOT/build" --output-on-failure -j "$(nproc)"
rovindel_shuffled build

rovindel_build build-asan -DCMAKE_BUILD_TYPE=Debug -DROVINDEL_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$ROVINDEL_ROOT/build-asan" --output-on-failure -j "$(nproc)"
rovindel_shuffled build-asan
