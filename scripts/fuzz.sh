#!/usr/bin/env bash
# Runs one fuzz target of tests/fuzz with libFuzzer for a while:
#   scripts/fuzz.sh TARGET SECONDS
# TARGET is design_file, design_open, part_properties, settings,
# cad_document, assembly, xlsx or number_entry. The target is built with
# clang in build-fuzz (installed when missing). New inputs that reach
# further go to a scratch corpus in build-fuzz; a finding is written as
# build-fuzz/findings/TARGET/crash-..., to be kept in
# tests/fuzz/TARGET/regressions once it is fixed.
set -euo pipefail
ROVINDEL_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROVINDEL_ROOT/scripts/setup.sh"

if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
fuzz_dir="$ROVINDEL_ROOT/tests/fuzz/$target"
if [ ! -d "$fuzz_dir" ]; then
  echo "fuzz.sh: no fuzz target '$target' in tests/fuzz" >&2
  exit 2
fi

# Clang 16 is the first to build the project: C++20 lets a lambda capture a
# structured binding, which clang 14, the distribution's default, refuses.
ROVINDEL_PACKAGES+=(clang-16 libclang-rt-16-dev)
rovindel_install_packages
compiler=$(command -v clang++-16)
cache="$ROVINDEL_ROOT/build-fuzz/CMakeCache.txt"
# Targets may be fuzzed side by side: one run at a time configures and
# builds the folder, while the others' fuzzers go on.
mkdir -p "$ROVINDEL_ROOT/build-fuzz"
exec {lock}>"$ROVINDEL_ROOT/build-fuzz/.configure.lock"
flock "$lock"
# A folder configured with another compiler cannot be switched over. The
# cache gives the compiler a type that depends on how it came in (STRING,
# FILEPATH or UNINITIALIZED): whichever it is, a folder of this compiler,
# with the scratch corpus and the findings of earlier runs, is kept.
if [ -f "$cache" ] && ! grep -qxF -e "CMAKE_CXX_COMPILER:FILEPATH=$compiler" -e "CMAKE_CXX_COMPILER:STRING=$compiler" \
  -e "CMAKE_CXX_COMPILER:UNINITIALIZED=$compiler" "$cache"; then
  find "$ROVINDEL_ROOT/build-fuzz" -mindepth 1 -maxdepth 1 ! -name .configure.lock -exec rm -rf {} +
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Line tables are all a finding's stack needs, and build far quicker than
# full debugging information.
cmake -S "$ROVINDEL_ROOT" -B "$ROVINDEL_ROOT/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_CXX_COMPILER="$compiler" "${launcher[@]}" \
  -DROVINDEL_FUZZ=ON -DROVINDEL_BENCH=OFF >/dev/null
cmake --build "$ROVINDEL_ROOT/build-fuzz" --target "fuzz_$target" -j "${ROVINDEL_JOBS:-$(nproc)}"
flock -u "$lock"

scratch="$ROVINDEL_ROOT/build-fuzz/corpus/$target"
findings="$ROVINDEL_ROOT/build-fuzz/findings/$target"
mkdir -p "$scratch" "$findings"
# The target's files go to a temporary folder of this job's own, removed
# however the job ends: libFuzzer ends a run that times out or runs out of
# memory without the target's own tidying. One a killed job left goes now.
for left in "$ROVINDEL_ROOT"/build-fuzz/tmp-*; do
  if [ -d "$left" ] && ! kill -0 "${left##*-}" 2>/dev/null; then rm -rf "$left"; fi
done
export TMPDIR="$ROVINDEL_ROOT/build-fuzz/tmp-$$"
mkdir -p "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT
dict=()
[ -f "$fuzz_dir/$target.dict" ] && dict=(-dict="$fuzz_dir/$target.dict")
cd "$findings"
"$ROVINDEL_ROOT/build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$findings/" "${dict[@]}" "$scratch" "$fuzz_dir/corpus" "$fuzz_dir/regressions"
