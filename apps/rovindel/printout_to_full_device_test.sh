#!/bin/sh
# Runs `rovindel build`, `sheet`, `read-sheet`, `--help` and `--version`,
# each with its printout going to a full device: each run must end with 1
# and say why on standard error.
# Usage: printout_to_full_device_test.sh ROVINDEL DESIGN OUT
rovindel=$1
design=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
"$rovindel" sheet "$design" --out "$out/to-read.xlsx" >/dev/null || { echo "the sheet to read was not written"; exit 1; }
failed=0
check() {
  said=$("$rovindel" "$@" 2>&1 >/dev/full)
  status=$?
  echo "$said"
  if [ "$status" -ne 1 ] || ! echo "$said" | grep -q "could not be written: No space left on device"; then
    echo "rovindel $1 ended with $status"
    failed=1
  fi
}
check build "$design" --out "$out/part"
check sheet "$design" --out "$out/sheet.xlsx"
check read-sheet "$out/to-read.xlsx" --out "$out/read-back.rvd"
check --help
check --version
exit $failed
