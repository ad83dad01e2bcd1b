#!/usr/bin/env bash
# Fails, listing the offending lines, where a file of the folders given (by
# default src/persistence) reads a control: its text, tick, list choice,
# items or tab, a number entered from it, or the page shown. Those folders
# take what the pages show from the program's records (records/
# shown_values.h, records/option_values.h); writing into a control is free.
# Comment lines are not looked at.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src/persistence)

reads='\.(Text|Value|ListIndex|Tab|ListCount|Caption|NewIndex)\(\)|\.(List|ItemData)\(|\b(ExtractNumber|ShownPartKind)\('
found=$(find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -type f | sort |
        xargs grep -nE "$reads" | grep -vE '^[^:]+:[0-9]+:\s*//' || true)
if [ -n "$found" ]; then
  echo "$found" >&2
  echo "Take these values from the records, not from the controls (see scripts/check_control_reads.sh)." >&2
  exit 1
fi
