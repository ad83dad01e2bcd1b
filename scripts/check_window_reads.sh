#!/usr/bin/env bash
# Fails, listing each offending line as FILE:LINE: TEXT, where code below the
# window reads the window. Two rules:
# - Which page the main window shows (`SSTab1.Tab()`) and `ShownPartKind` are
#   asked nowhere in src/ outside the window's own layers, src/ui/ and
#   src/desktop/, the add-in's command handlers included: below them the
#   design's kind is a value of the record (`DesignPartKind`) and the page
#   shown one of `Program::shown` (`ShownValues::Page`).
# - A control's state (`.Text()`, `.Caption()`, `.Value()`, `.ListIndex()`,
#   `.Tab()`, `.ListCount()`, `.Items()`, `.List(i)`, `.ItemData(i)`) is read
#   nowhere in src/builders/, src/persistence/ and src/batch/, nor in
#   src/addin/ below its command handlers. Such code takes what it needs from
#   the design record, which the page sets when it commits a value. The
#   command handlers are the functions bound to a window's events, named for
#   their control and event (`cmdDraw_Click`, `mnuOpenSave_Click`, any
#   `<name>_Click`, `_Change`, `_KeyPress`, `_LostFocus`...), and the
#   `Attach…` functions that bind them with the lambdas inside: they answer
#   the window and may read its controls. Everything else in src/addin/ (the
#   helpers the handlers call, Create's steps for each kind, the part
#   updates, the tooth profile's drawing) is below them.
# Comments and string and character literals are not looked at. A reader's
# call with arguments (`in.Text("Name")`) is not a control's.
# Usage: check_window_reads.sh [ROOT [PATH...]], ROOT the tree whose src/
# is checked (this repository by default), PATHs the folders of src/, or
# files in them, to check (all of src/ by default).
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
root=${1:-$(dirname "$scripts")}
cd "$root"
shift || true
held=("$@")
[ ${#held[@]} -gt 0 ] || held=(src)

folders=()
for folder in "${held[@]}"; do
  [ -e "$folder" ] && folders+=("$folder")
done
[ ${#folders[@]} -eq 0 ] && exit 0

find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -type f | sort | xargs -d '\n' -r awk "$(cat "$scripts/code_only.awk")"'
  FNR == 1 {
    inComment = 0; depth = 0; function_name = ""
    addin = FILENAME ~ /(^|\/)src\/addin\//
    belowWindow = FILENAME ~ /(^|\/)src\/(builders|addin|persistence|batch)\//
    window = FILENAME ~ /(^|\/)src\/(ui|desktop)\//
  }
  {
    line = CodeOnly($0)
    if (commentOnly) next

    # The function a line is in: a namespace does not count as one.
    if (line ~ /^namespace([ \t]|$)/ || $0 ~ /^}[ \t]*\/\/[ \t]*namespace/) next
    if (depth == 0 && line ~ /^[A-Za-z_].*[A-Za-z0-9_]+[ \t]*\(/ && line !~ /;[ \t]*$/) {
      head = line
      sub(/[ \t]*\(.*/, "", head)
      sub(/.*[^A-Za-z0-9_]/, "", head)
      function_name = head
    }
    handler = addin && (function_name ~ /_(Click|DblClick|Change|KeyPress|KeyDown|KeyUp|LostFocus|GotFocus|TabClick|Scroll|Timer|MouseDown|MouseUp|MouseMove|Validate)$/ ||
                        function_name ~ /^Attach/)
    reads = line ~ /\.(Text|Caption|Value|ListIndex|Tab|ListCount|Items)[ \t]*\([ \t]*\)/ ||
            line ~ /\.(List|ItemData)[ \t]*\(/
    asksPage = line ~ /(^|[^A-Za-z0-9_])SSTab1[ \t]*\.[ \t]*Tab[ \t]*\([ \t]*\)/ ||
               line ~ /(^|[^A-Za-z0-9_])ShownPartKind[ \t]*\(/
    if ((belowWindow && reads && !handler) || (!window && asksPage)) {
      printf "%s:%d: %s\n", FILENAME, FNR, $0
      found = 1
    }
    depth += gsub(/{/, "{", line) - gsub(/}/, "}", line)
    if (depth <= 0) { depth = 0 }
  }
  END { exit found }
' || {
  echo "Code below the window reads the window's controls here; read the design record instead (see scripts/check_window_reads.sh)." >&2
  exit 1
}
