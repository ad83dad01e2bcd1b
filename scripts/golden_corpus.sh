#!/usr/bin/env bash
# A golden corpus of what the program writes, to hold a restructuring to the
# same results: every example and every edited design under
# tests/data/golden/ built (a worm set with its assembly), written as a data
# sheet where its kind has one, and that sheet read back where the program
# reads it.
#
#   scripts/golden_corpus.sh record DIR [DESIGN.rvd...]
#   scripts/golden_corpus.sh compare DIR [DESIGN.rvd...]
#
# record stores every output in DIR, one folder a design: each command's exit
# status and printout, the part files, the sheet's cells as text and the
# design read back. What differs between two runs of one program for no fault
# is made fixed: a STEP file's time stamp, a part document's identifiers (the
# design's random "InternalID" and the entity numbers, renumbered in the order
# the document declares them) and a workbook's packing (only its cells are
# kept). compare records the same designs into a scratch folder and names
# every file that differs from DIR, with the first lines of the difference;
# it exits 1 if any does. Given designs, it compares their folders alone.
#
# ROVINDEL names the program (by default build/apps/rovindel/rovindel).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${ROVINDEL:-$root/build/apps/rovindel/rovindel}
# The system's own Python where there is one: a version manager's wrapper
# takes seconds to start.
python=$(command -v /usr/bin/python3 || command -v python3)

usage() {
  echo "usage: $0 record|compare DIR [DESIGN.rvd...]" >&2
  exit 2
}
[ $# -ge 2 ] || usage
mode=$1
target=$2
shift 2
case $mode in record | compare) ;; *) usage ;; esac
[ -x "$program" ] || { echo "$0: no program at $program (set ROVINDEL)" >&2; exit 2; }

designs=()
named=0
if [ $# -gt 0 ]; then
  named=1
  for d in "$@"; do designs+=("$(cd "$(dirname "$d")" && pwd)/$(basename "$d")"); done
else
  shopt -s nullglob
  designs=("$root"/examples/*.rvd "$root"/tests/data/golden/*.rvd)
  shopt -u nullglob
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/golden-corpus.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The same program state for every run: no user settings, one language and
# one time zone.
export ROVINDEL_SETTINGS=$scratch/settings.ini LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC

# What the program says, with its exit status, the scratch folder named as
# such.
run() {
  local log=$1
  shift
  local status=0
  "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  {
    echo "\$ rovindel $*"
    echo "exit $status"
    echo "--- standard output"
    cat "$scratch/out"
    echo "--- standard error"
    cat "$scratch/err"
  } | sed "s|$scratch|SCRATCH|g" >"$log"
  return $status
}

# Records every design into $1, its outputs made fixed as above.
record_into() {
  local into=$1 d name kind work
  mkdir -p "$into"
  for d in "${designs[@]}"; do
    name=$(basename "$d" .rvd)
    [ ! -e "$into/$name" ] || { echo "$0: two designs are named $name" >&2; exit 2; }
    mkdir "$into/$name"
    work=$scratch/work/$name
    mkdir -p "$work"
    cp "$d" "$work/$name.rvd"
    kind=$(sed -n 's/^"ProductType","\([^"]*\)".*/\1/p' "$d" | tr -d '\r' | head -n 1)
    local assembly=()
    [ "$kind" != Worm ] || assembly=(--assembly)
    (cd "$work" && run "$into/$name/build.txt" build "$name.rvd" --out out "${assembly[@]}") || true
    # The build's files are links into its hidden generation folder: the
    # files themselves are kept.
    if [ -d "$work/out" ]; then
      find "$work/out" -mindepth 1 -maxdepth 1 -name '[!.]*' -exec cp -L {} "$into/$name/" \;
    fi
    case $kind in
    Spur/Helical | Spline | "Bevel Gears")
      (cd "$work" && run "$into/$name/sheet.txt" sheet "$name.rvd" --out sheet.xlsx) || true
      [ ! -f "$work/sheet.xlsx" ] || cp "$work/sheet.xlsx" "$into/$name/sheet.xlsx"
      ;;
    esac
    case $kind in
    Spur/Helical | Spline)
      if [ -f "$work/sheet.xlsx" ]; then
        (cd "$work" && run "$into/$name/read-sheet.txt" read-sheet sheet.xlsx --out read-sheet.rvd) || true
        [ ! -f "$work/read-sheet.rvd" ] || cp "$work/read-sheet.rvd" "$into/$name/read-sheet.rvd"
      fi
      ;;
    esac
  done
  normalise "$into"
}

normalise() {
  "$python" - "$1" <<'PY'
import json, os, re, sys, zipfile
import xml.etree.ElementTree as ET

top = sys.argv[1]
NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id"

# Keys that name an entity by its number, as a number or a list of numbers.
REFERENCES = {"centre", "start", "end", "fitPoints", "entities"}


def renumber(document):
    ids = {}

    def declare(node, in_references):
        if isinstance(node, dict):
            if not in_references and isinstance(node.get("id"), int):
                ids.setdefault(node["id"], "@%d" % (len(ids) + 1))
            for key, value in node.items():
                declare(value, key == "references")
        elif isinstance(node, list):
            for item in node:
                declare(item, in_references)

    def named(number):
        return ids.get(number, "@unknown-%d" % number)

    def rewrite(node, in_references):
        if isinstance(node, dict):
            for key, value in node.items():
                if key == "id" and isinstance(value, int):
                    node[key] = named(value)
                elif key in REFERENCES or (key == "references" and not in_references):
                    if isinstance(value, int):
                        node[key] = named(value)
                    elif isinstance(value, list) and all(isinstance(v, int) for v in value):
                        node[key] = [named(v) for v in value]
                    else:
                        rewrite(value, key == "references")
                else:
                    rewrite(value, False)
        elif isinstance(node, list):
            for item in node:
                rewrite(item, in_references)

    declare(document, False)
    rewrite(document, False)
    for properties in document.get("customProperties", {}).values():
        for p in properties:
            if p.get("name") == "InternalID":
                p["value"] = "INTERNAL-ID"
    return document


def cells(path):
    """The workbook's worksheets, each cell's reference, number format and text."""
    lines = []
    with zipfile.ZipFile(path) as z:
        shared = []
        if "xl/sharedStrings.xml" in z.namelist():
            for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", NS):
                shared.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
        formats = {}
        styles = []
        if "xl/styles.xml" in z.namelist():
            s = ET.fromstring(z.read("xl/styles.xml"))
            for f in s.findall("m:numFmts/m:numFmt", NS):
                formats[f.get("numFmtId")] = f.get("formatCode")
            for xf in s.findall("m:cellXfs/m:xf", NS):
                number = xf.get("numFmtId", "0")
                styles.append(formats.get(number, "builtin %s" % number))
        rels = ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))
        targets = {r.get("Id"): r.get("Target") for r in rels}
        for sheet in ET.fromstring(z.read("xl/workbook.xml")).findall("m:sheets/m:sheet", NS):
            lines.append("worksheet %s" % sheet.get("name"))
            part = targets[sheet.get(REL)].lstrip("/")
            part = part if part.startswith("xl/") else "xl/" + part
            for c in ET.fromstring(z.read(part)).iter("{%s}c" % NS["m"]):
                v, f = c.find("m:v", NS), c.find("m:f", NS)
                text = v.text if v is not None else ""
                if c.get("t") == "s":
                    text = shared[int(text)]
                elif c.get("t") == "inlineStr":
                    text = "".join(t.text or "" for t in c.iter("{%s}t" % NS["m"]))
                if not text and f is None:
                    continue
                style = styles[int(c.get("s", "0"))] if styles else ""
                line = "%s\t%s\t%s" % (c.get("r"), style, text)
                if f is not None:
                    line += "\t=%s" % (f.text or "")
                lines.append(line)
    return "\n".join(lines) + "\n"


STAMP = re.compile(rb"^(FILE_NAME\('(?:[^']|'')*',)'[^']*'", re.M)
INTERNAL_ID = re.compile(rb'^("InternalID",)"[^"\r\n]*"', re.M)

for folder, _, files in os.walk(top):
    for name in files:
        path = os.path.join(folder, name)
        if name.endswith(".json"):
            with open(path, encoding="utf-8") as f:
                document = renumber(json.load(f))
            with open(path, "w", encoding="utf-8") as f:
                json.dump(document, f, indent=1, ensure_ascii=False)
                f.write("\n")
        elif name.endswith(".step"):
            with open(path, "rb") as f:
                text = f.read()
            with open(path, "wb") as f:
                f.write(STAMP.sub(rb"\1'TIME-STAMP'", text, count=1))
        elif name.endswith(".rvd"):
            with open(path, "rb") as f:
                text = f.read()
            with open(path, "wb") as f:
                f.write(INTERNAL_ID.sub(rb'\1"INTERNAL-ID"', text))
        elif name.endswith(".xlsx"):
            with open(path + ".txt", "w", encoding="utf-8") as f:
                f.write(cells(path))
            os.remove(path)
PY
}

if [ "$mode" = record ]; then
  [ ! -e "$target" ] || [ -z "$(ls -A "$target")" ] || { echo "$0: $target is not empty" >&2; exit 2; }
  record_into "$target"
  echo "recorded ${#designs[@]} designs into $target"
  exit 0
fi

[ -d "$target" ] || { echo "$0: no corpus at $target" >&2; exit 2; }
record_into "$scratch/now"
differ=0
while IFS= read -r file; do
  differ=1
  if [ ! -e "$target/$file" ]; then
    echo "new: $file"
  elif [ ! -e "$scratch/now/$file" ]; then
    echo "gone: $file"
  else
    echo "differs: $file"
    # diff's status 1 is the difference itself: the listing goes on.
    { diff -u "$target/$file" "$scratch/now/$file" || true; } | sed -n '3,14p' | cut -c1-160 | sed 's/^/    /'
  fi
done < <(
  {
    # Designs named: only their folders; else the whole corpus.
    if [ $named = 1 ]; then
      for d in "${designs[@]}"; do
        name=$(basename "$d" .rvd)
        [ ! -d "$target/$name" ] || (cd "$target" && find "./$name" -type f)
      done
    else
      (cd "$target" && find . -type f)
    fi
    (cd "$scratch/now" && find . -type f)
  } | sed 's|^\./||' | sort -u | while IFS= read -r f; do
    cmp -s "$target/$f" "$scratch/now/$f" 2>/dev/null || echo "$f"
  done
)
if [ $differ = 1 ]; then exit 1; fi
echo "${#designs[@]} designs: no difference"
