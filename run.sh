#!/usr/bin/env bash
# Installs what the build needs, builds, and runs Rovindel with the arguments.
set -euo pipefail
ROVINDEL_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROVINDEL_ROOT/scripts/setup.sh"

rovindel_install_packages >&2
rovindel_build build -DCMAKE_BUILD_TYPE=Release >&2
exec "$ROVINDEL_ROOT/build/apps/rovindel/rovindel" "$@"
