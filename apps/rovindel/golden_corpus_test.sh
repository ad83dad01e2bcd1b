#!/bin/sh
# The golden corpus tool on two examples, one with a data sheet: what it
# records holds each kind of output and compares the same, and a recorded
# file changed afterwards is named as differing.
# Usage: golden_corpus_test.sh ROVINDEL OUT
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
tool=$root/scripts/golden_corpus.sh
export ROVINDEL="$1"
out=$2
spur=$root/examples/spur_gear.rvd
pulley=$root/examples/v_belt_pulley.rvd
rm -rf "$out"
"$tool" record "$out" "$spur" "$pulley" >/dev/null
for file in build.txt spur_gear.json spur_gear.step sheet.xlsx.txt read-sheet.rvd; do
  [ -s "$out/spur_gear/$file" ] || { echo "no spur_gear/$file recorded"; exit 1; }
done
"$tool" compare "$out" "$spur" "$pulley"
echo "#1=CARTESIAN_POINT('',(0.,0.,1.));" >>"$out/v_belt_pulley/v_belt_pulley.step"
if said=$("$tool" compare "$out" "$pulley"); then
  echo "a changed part compared the same"
  exit 1
fi
# Named alone, the pulley's folder alone is compared.
[ "$(echo "$said" | grep -v '^ ')" = "differs: v_belt_pulley/v_belt_pulley.step" ] || { echo "$said"; exit 1; }
