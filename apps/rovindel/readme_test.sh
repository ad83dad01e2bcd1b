#!/usr/bin/env bash
# The README and `rovindel --help` say what the program does: every command
# and option the usage names is described in both, every file the README
# names is there, and its build figures are the build's own.
# Usage: readme_test.sh ROVINDEL SOURCE_DIR BUILD_DIR
set -u
rovindel=$1 source=$2 build=$3
readme="$source/README.md"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

help=$("$rovindel" --help) || fail "rovindel --help ended with $?"
usage=$(printf '%s\n' "$help" | grep -E '^(usage: |       )rovindel ')

# Each command of the usage has its entry in the README's commands, and
# each option of a command is described in the README and in the help.
for command in build sheet read-sheet; do
  printf '%s\n' "$usage" | grep -q "rovindel $command " || fail "--help gives no usage of $command"
  grep -q "^- \`rovindel $command " "$readme" || fail "the README has no entry for rovindel $command"
done
for option in $(printf '%s\n' "$usage" | grep -oE '\-\-[a-z-]+' | sort -u); do
  case $option in --help | --version | --show) continue ;; esac
  grep -qF -- "\`$option" "$readme" || grep -qF -- "[$option" "$readme" || fail "the README does not describe $option"
  printf '%s\n' "$help" | grep -qE "^  $option( |$)" || fail "--help names $option without a line of its own"
done
# The kinds read-sheet reads, as the README says.
printf '%s\n' "$help" | grep -q "read-sheet reads a spur, helical or spline data sheet" ||
  fail "--help does not say read-sheet reads spline sheets"

# Every file of the project the README names is there.
for named in $(grep -oE '`(examples|docs|scripts|tests/data)/[A-Za-z0-9_./-]+`' "$readme" | tr -d '`' | sort -u); do
  case $named in *'*'* | */) continue ;; esac
  [ -e "$source/$named" ] || fail "the README names $named, which is not there"
done

# The job count the README documents is the one the scripts read.
grep -q 'ROVINDEL_JOBS' "$readme" || fail "the README does not say how to set the job count"
grep -q 'ROVINDEL_JOBS:-$(nproc)' "$source/scripts/setup.sh" || fail "scripts/setup.sh does not read ROVINDEL_JOBS"

# The build steps the README gives: of the whole build, and of what run.sh
# builds, within a tenth of the build's own count.
near() {  # near WHAT SAID COUNTED
  [ -n "$2" ] || { fail "the README gives no figure for $1"; return; }
  [ $(($2 * 10)) -ge $(($3 * 9)) ] && [ $(($2 * 10)) -le $(($3 * 11)) ] ||
    fail "the README gives some $2 build steps for $1; the build has $3"
}
if command -v ninja >/dev/null && [ -f "$build/build.ninja" ]; then
  flat=$(tr '\n' ' ' <"$readme" | tr -s ' ')
  said_run=$(printf '%s' "$flat" | grep -oE 'builds only the programs it runs, some [0-9]+ build steps' | grep -oE '[0-9]+')
  said_all=$(printf '%s' "$flat" | grep -oE 'whole of `build/` \(some [0-9]+ build steps' | grep -oE '[0-9]+')
  near "run.sh" "$said_run" "$(ninja -C "$build" -t commands rovindel | wc -l)"
  near "the whole build" "$said_all" "$(ninja -C "$build" -t commands | wc -l)"
fi

[ "$failures" -eq 0 ] && echo "The README and --help agree with the program."
exit $((failures > 0))
