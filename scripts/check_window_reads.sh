#!/usr/bin/env bash
# Fails, listing each offending line as FILE:LINE: TEXT, where code below the
# window reads or acts on the window. Four rules:
# - Which page the main window shows (`SSTab1.Tab()`) and `ShownPartKind` are
#   asked nowhere in src/ outside the window's own layers, src/ui/ and
#   src/desktop/, the add-in's command handlers included: below them the
#   design's kind is a value of the record (`DesignPartKind`) and the page
#   shown the window's own state (`MainWindowState::PageShown`).
# - That page shown, or a mirror of the window (`program.shown`), is read
#   nowhere in the folders `designOnly` names below: what builds, reads or
#   writes a design takes the design record alone, whatever page is in front.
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
# - Nothing acts on the window in the folders `actionFree` names below: no
#   menu item is run (`RunMenuItem`), nothing clicked or handled as the
#   designer would (`FireClick`, `UserClicks`..., a `<name>_Click(` or other
#   handler called), and no control's state set (`SetText`, `SetValue`,
#   `SetListIndex`, `SetTab`, `SetFocus`, `AddItem`...). Such code opens,
#   converts and builds through the functions the window's handlers call.
# Comments and string and character literals are not looked at. A reader's
# call with arguments (`in.Text("Name")`) is not a control's.
# Usage: check_window_reads.sh [ROOT [PATH...]], ROOT the tree whose src/
# is checked (this repository by default), PATHs the folders of src/, or
# files in them, to check (all of src/ by default).
set -euo pipefail
# The folders where nothing acts on the window.
actionFree=(src/batch src/persistence)
# The folders that read no page shown.
designOnly=(src/builders src/batch src/persistence)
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

actionFreePattern=$(printf '%s|' "${actionFree[@]}")
actionFreePattern="(^|/)(${actionFreePattern%|})/"
designOnlyPattern=$(printf '%s|' "${designOnly[@]}")
designOnlyPattern="(^|/)(${designOnlyPattern%|})/"

find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -type f | sort | xargs -d '\n' -r awk -v actionFree="$actionFreePattern" -v designOnly="$designOnlyPattern" "$(cat "$scripts/code_only.awk")"'
  FNR == 1 {
    noActions = FILENAME ~ actionFree
    noPage = FILENAME ~ designOnly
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
    readsPage = line ~ /(^|[^A-Za-z0-9_])PageShown([^A-Za-z0-9_]|$)/ ||
                line ~ /(^|[^A-Za-z0-9_])program[ \t]*(\.|->)[ \t]*shown([^A-Za-z0-9_]|$)/
    acts = line ~ /(^|[^A-Za-z0-9_])RunMenuItem[ \t]*\(/ ||
           line ~ /\.(Fire[A-Z][A-Za-z]*|User[A-Z][A-Za-z]*)[ \t]*\(/ ||
           line ~ /[A-Za-z0-9]_(Click|DblClick|Change|KeyPress|KeyDown|KeyUp|LostFocus|GotFocus|TabClick|Scroll|Timer|MouseDown|MouseUp|MouseMove|Validate)[ \t]*\(/ ||
           line ~ /\.(SetText|SetCaption|SetValue|SetListIndex|SetTab|SetFocus|SetItemData|AddItem|RemoveItem)[ \t]*\(/
    if ((belowWindow && reads && !handler) || (!window && asksPage) || (noActions && acts) || (noPage && readsPage)) {
      printf "%s:%d: %s\n", FILENAME, FNR, $0
      found = 1
    }
    depth += gsub(/{/, "{", line) - gsub(/}/, "}", line)
    if (depth <= 0) { depth = 0 }
  }
  END { exit found }
' || {
  echo "Code below the window reads or acts on the window here; take the design record and the functions the handlers call instead (see scripts/check_window_reads.sh)." >&2
  exit 1
}
