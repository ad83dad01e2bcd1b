#!/bin/sh
# Runs `rovindel build` with its printout going to a full device: the run
# must end with 1 and say why on standard error.
# Usage: printout_to_full_device_test.sh ROVINDEL DESIGN OUT
said=$("$1" build "$2" --out "$3" 2>&1 >/dev/full)
status=$?
echo "$said"
[ "$status" -eq 1 ] || { echo "ended with $status"; exit 1; }
echo "$said" | grep -q "could not be written: No space left on device"
