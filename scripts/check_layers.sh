#!/usr/bin/env bash
# Fails, listing each offending line as FILE:LINE: TEXT, where a header of a
# layer looks up past the layers it may call. The layers are the folders of
# ROVINDEL_LIBRARIES in the top CMakeLists.txt, lowest first; a folder not
# listed there is no layer and is not looked at. Three rules:
# - A header of src/core/ names no `Program`: the gear mathematics works on
#   plain records.
# - A header declares no class or struct (`class Name;`) that only headers of
#   higher layers define: a row or a record of a low layer that points into
#   a higher one can only hold it so.
# - A header declares no function that only the sources of higher layers
#   define: the call would link only in a program that also links the layer
#   above. A name some source of the header's own layer or of a lower one
#   defines is taken for the header's, so an overload of the same name in a
#   higher layer is not mistaken for it.
# Each test program linking only its own layers is the guard of the calls
# themselves; these rules catch the declarations before anything links.
# Comments and string and character literals are not looked at, nor what a
# class or a function's body holds (members, calls).
# Usage: check_layers.sh [ROOT], ROOT the tree whose CMakeLists.txt and src/
# are checked (this repository by default).
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
root=${1:-$(dirname "$scripts")}
cd "$root"

layers=$(awk '/^set\(ROVINDEL_LIBRARIES/ { on = 1; next } on && /\)/ { exit } on { print $1 }' CMakeLists.txt)
[ -n "$layers" ] || { echo "check_layers: no ROVINDEL_LIBRARIES in $root/CMakeLists.txt" >&2; exit 2; }

# One awk over every file, since a declaration is judged by all the
# definitions of the tree: the files are named on its input.
find src \( -name '*.cpp' -o -name '*.h' \) -type f | sort | awk -v layers="$layers" "$(cat "$scripts/code_only.awk")"'
  BEGIN {
    n = split(layers, order, "\n")
    for (i = 1; i <= n; ++i) rank[order[i]] = i
  }
  # The rank of the layer a file is in: its longest listed folder.
  function rankOf(file,    folder, best) {
    folder = file
    sub(/^src\//, "", folder)
    best = 0
    while (sub(/\/[^\/]*$/, "", folder))
      if ((folder in rank) && rank[folder] > best) best = rank[folder]
    return best
  }
  function offend(file, at, text) {
    printf "%s:%d: %s\n", file, at, text
    found = 1
  }
  function above(declarations, defined,    rows, k, f) {
    split(declarations, rows, "\n")
    for (k in rows) {
      if (rows[k] == "") continue
      split(rows[k], f, SUBSEP)
      if (f[3] < defined) offend(f[1], f[2], f[4])
    }
  }
  function look(file,    raw, line, at, depth, fileRank, header, core, name) {
    fileRank = rankOf(file)
    if (fileRank == 0) return
    header = file ~ /\.h$/
    core = file ~ /^src\/core\/[^\/]*\.h$/
    at = 0; inComment = 0; depth = 0
    while ((getline raw < file) > 0) {
      ++at
      line = CodeOnly(raw)
      if (commentOnly) continue

      if (core && line ~ /(^|[^A-Za-z0-9_])Program([^A-Za-z0-9_]|$)/) offend(file, at, raw)
      # A namespace is no scope here: its names are the file`s.
      while (sub(/^[ \t]*(inline[ \t]+)?namespace[^{;=]*\{/, "", line)) {}
      if (depth == 0) {
        if (header && line ~ /^[ \t]*(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*;/) {
          name = line
          sub(/^[ \t]*(class|struct)[ \t]+/, "", name)
          sub(/[^A-Za-z0-9_].*/, "", name)
          declaredType[name] = declaredType[name] file SUBSEP at SUBSEP fileRank SUBSEP raw "\n"
        } else if (header && line ~ /^[ \t]*(class|struct|enum([ \t]+class)?)[ \t]+[A-Za-z_][A-Za-z0-9_]*([^;]*)$/) {
          name = line
          sub(/^[ \t]*(class|struct|enum([ \t]+class)?)[ \t]+/, "", name)
          sub(/[^A-Za-z0-9_].*/, "", name)
          if (!(name in typeRank) || fileRank < typeRank[name]) typeRank[name] = fileRank
        } else if (match(line, /^[ \t]*[A-Za-z_][A-Za-z0-9_:<>,*& \t]*[ \t*&]([A-Za-z_][A-Za-z0-9_]*::)*[A-Za-z_][A-Za-z0-9_]*[ \t]*\(/) &&
                   line !~ /^[ \t]*(return|using|typedef|template|static_assert|friend)[^A-Za-z0-9_]/ &&
                   line !~ /operator/) {
          name = substr(line, 1, RLENGTH)
          sub(/[ \t]*\($/, "", name)
          sub(/.*[^A-Za-z0-9_]/, "", name)
          if (header && line ~ /(;|,|\()[ \t]*$/ && line !~ /\{/) {
            declaredFunction[name] = declaredFunction[name] file SUBSEP at SUBSEP fileRank SUBSEP raw "\n"
          } else if (!header && line !~ /;[ \t]*$/) {
            if (!(name in functionRank) || fileRank < functionRank[name]) functionRank[name] = fileRank
          }
        }
      }
      depth += gsub(/\{/, "{", line) - gsub(/\}/, "}", line)
      if (depth < 0) depth = 0
    }
    close(file)
  }
  { look($0) }
  END {
    for (name in declaredType) if (name in typeRank) above(declaredType[name], typeRank[name])
    for (name in declaredFunction) if (name in functionRank) above(declaredFunction[name], functionRank[name])
    exit found
  }
' | sort -u -t: -k1,1 -k2,2n
exit "${PIPESTATUS[2]}"
