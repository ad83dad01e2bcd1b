#!/usr/bin/env bash
# Installs what the build needs, builds, and runs Rovindel with the arguments.
set -euo pipefail
ROVINDEL_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROVINDEL_ROOT/scripts/setup.sh"

rovindel_install_packages >&2
# Only the programs it runs: the test programs are test.sh's to build.
ROVINDEL_TARGETS=rovindel rovindel_build build -DCMAKE_BUILD_TYPE=Release >&2
# With no arguments, the main job: the spur example opened, built and saved
# as its part (JSON) and sketches (SVG) in build/examples.
if [ "$#" -eq 0 ]; then
  set -- build "$ROVINDEL_ROOT/examples/spur_gear.rvd" --out "$ROVINDEL_ROOT/build/examples"
fi
exec "$ROVINDEL_ROOT/build/apps/rovindel/rovindel" "$@"
