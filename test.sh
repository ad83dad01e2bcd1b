#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test: once in the
# normal build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
ROVINDEL_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROVINDEL_ROOT/scripts/setup.sh"

rovindel_install_packages
export QT_QPA_PLATFORM=offscreen

rovindel_build build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$ROVINDEL_ROOT/build" --output-on-failure -j "$(nproc)"

rovindel_build build-asan -DCMAKE_BUILD_TYPE=Debug -DROVINDEL_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$ROVINDEL_ROOT/build-asan" --output-on-failure -j "$(nproc)"
